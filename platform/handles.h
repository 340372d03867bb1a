#pragma once
// Handles and colours of the window layer. Handles are 16-bit, as the wave device's callback
// field carries a window handle in its low 16 bits.
#include <cstdint>

namespace kronvel {

using HWND = uint16_t;
using HDC = uint16_t;
using HGDIOBJ = uint16_t;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

} // namespace kronvel
