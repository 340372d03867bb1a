#pragma once
// What a window manager says of a window: its properties, as xprop reads them, and its frame.
#include "tests/e2e/e2e_support.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace kronvel::e2e {

// What xprop says of one property of the window, after "NAME(TYPE) = " or "NAME(TYPE): "; ""
// when the window has none.
inline std::string PropertyOf(const std::string& window, const std::string& name) {
    const std::string said = Shell("xprop -id " + window + " " + name + " 2>/dev/null");
    const auto type = said.find(')');
    if (type == std::string::npos || type + 4 > said.size())
        return "";
    const auto value = said[type + 1] == ':' ? type + 3 : type + 4;
    return said.substr(value, said.find('\n') - value);
}

// The frame that the window manager put around the window: left, right, top, bottom.
inline std::vector<int> FrameOf(const std::string& window) {
    std::vector<int> sides;
    const std::string extents = PropertyOf(window, "_NET_FRAME_EXTENTS");
    for (const char* at = extents.c_str(); *at;) {
        char* end = nullptr;
        sides.push_back(int(std::strtol(at, &end, 10)));
        at = *end ? end + 1 : end;
    }
    return sides;
}

} // namespace kronvel::e2e
