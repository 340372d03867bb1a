#pragma once
// Internal: the program's bitmaps as device-independent bitmaps, and its icons.
#include "platform/win32/system/windows_api.h"

#include <cstdint>

namespace kronvel {

// The bitmap as a 32-bit top-down DIB section, made once and kept for the run; nullptr when
// there is none or its picture cannot be read.
::HBITMAP FindBitmap(uint16_t id);
// Its size in pixels.
SIZE BitmapExtent(::HBITMAP bitmap);
// The bitmap as an icon, made once and kept for the run; nullptr when there is none.
::HICON FindIcon(uint16_t id);

} // namespace kronvel
