#include "core/wave_path.h"

#include <algorithm>

namespace kronvel {
namespace {

constexpr std::size_t DirectoryLimit = 67;
constexpr std::size_t DosNameLimit = 8;
constexpr std::size_t DosExtensionLimit = 4;

// Where the name part begins: after the last separator, for Dos after the last colon when
// there is no backslash.
std::size_t NameStart(std::string_view path, PathStyle style) {
    std::size_t separator = path.rfind(style == PathStyle::Posix ? '/' : '\\');
    if (separator == path.npos && style == PathStyle::Dos)
        separator = path.rfind(':');
    return separator == path.npos ? 0 : separator + 1;
}

std::string Cut(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, std::min(text.size(), limit)));
}

} // namespace

PathParts SplitPath(std::string_view path, PathStyle style) {
    const std::size_t nameStart = NameStart(path, style);
    const std::string_view namePart = path.substr(nameStart);
    const std::size_t dot = std::min(namePart.find('.'), namePart.size());
    // Long names stay whole on this system: a cut one would name a file that does not exist.
    const bool dos = style == PathStyle::Dos;
    return PathParts{
        .Directory = Cut(path.substr(0, nameStart), DirectoryLimit),
        .Name = Cut(namePart.substr(0, dot), dos ? DosNameLimit : namePart.npos),
        .Extension = Cut(namePart.substr(dot), dos ? DosExtensionLimit : namePart.npos),
    };
}

} // namespace kronvel
