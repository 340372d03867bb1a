#pragma once
// What a window manager says of a window's frame.
#include "tests/e2e/e2e_support.h"

#include <string>
#include <vector>

namespace kronvel::e2e {

// The frame that the window manager put around the window: left, right, top, bottom.
inline std::vector<long> FrameOf(const std::string& window) {
    return PropertyWords(window, "_NET_FRAME_EXTENTS");
}

} // namespace kronvel::e2e
