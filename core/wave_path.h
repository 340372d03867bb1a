#pragma once
#include "core/path_style.h"

#include <string>
#include <string_view>

namespace kronvel {

struct PathParts {
    std::string Directory, Name, Extension;
};

PathParts SplitPath(std::string_view path, PathStyle style);

// The directory part of a split path as the chime makes it current: without its closing
// separator, except that a root or a bare drive stays itself.
std::string DirectoryToEnter(std::string_view directory, PathStyle style);

// The name in the directory, with one separator between them where the directory has none.
std::string JoinPath(std::string_view directory, std::string_view name, PathStyle style);

} // namespace kronvel
