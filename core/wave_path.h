#pragma once
#include "core/settings.h"

#include <string>
#include <string_view>

namespace kronvel {

struct PathParts {
    std::string Directory, Name, Extension;
};

PathParts SplitPath(std::string_view path, PathStyle style);

} // namespace kronvel
