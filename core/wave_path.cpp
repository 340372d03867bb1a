#include "core/wave_path.h"

#include <algorithm>

namespace kronvel {
namespace {

constexpr std::size_t DirectoryLimit = 67;

bool IsSeparator(char c, PathStyle style) {
    return c == '/' || (style == PathStyle::Dos && c == '\\');
}

// Where the name part begins: after the last separator, for Dos after the colon of a drive
// when there is no separator.
std::size_t NameStart(std::string_view path, PathStyle style) {
    std::size_t separator = path.find_last_of(style == PathStyle::Dos ? "\\/" : "/");
    if (separator == path.npos && style == PathStyle::Dos)
        separator = path.rfind(':');
    return separator == path.npos ? 0 : separator + 1;
}

// "C:" alone, or "/", "\", "C:\" and "C:/".
bool IsRootOrDrive(std::string_view directory, PathStyle style) {
    if (directory.size() == 1)
        return IsSeparator(directory[0], style);
    if (style != PathStyle::Dos || directory.size() < 2 || directory[1] != ':')
        return false;
    return directory.size() == 2 || (directory.size() == 3 && IsSeparator(directory[2], style));
}

} // namespace

// Long names stay whole: a name cut to eight and three letters would name a file that does
// not exist.
PathParts SplitPath(std::string_view path, PathStyle style) {
    const std::size_t nameStart = NameStart(path, style);
    const std::string_view namePart = path.substr(nameStart);
    const std::size_t dot = std::min(namePart.find('.'), namePart.size());
    const std::string_view directory = path.substr(0, nameStart);
    return PathParts{
        .Directory = std::string(directory.substr(0, std::min(directory.size(), DirectoryLimit))),
        .Name = std::string(namePart.substr(0, dot)),
        .Extension = std::string(namePart.substr(dot)),
    };
}

std::string DirectoryToEnter(std::string_view directory, PathStyle style) {
    if (directory.empty() || IsRootOrDrive(directory, style))
        return std::string(directory);
    return std::string(directory.substr(0, directory.size() - 1));
}

std::string JoinPath(std::string_view directory, std::string_view name, PathStyle style) {
    const bool closed =
        !directory.empty() && (IsSeparator(directory.back(), style) ||
                               (style == PathStyle::Dos && directory.back() == ':'));
    std::string path(directory);
    if (!directory.empty() && !closed)
        path += style == PathStyle::Dos ? '\\' : '/';
    return path + std::string(name);
}

} // namespace kronvel
