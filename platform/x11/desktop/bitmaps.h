#pragma once
// Internal: the program's bitmaps as FLTK images.
#include <FL/Fl_Pixmap.H>

#include <cstdint>

namespace kronvel {

// The bitmap as an image made once and kept for the run; nullptr when there is none.
Fl_Pixmap* FindBitmap(uint16_t id);

} // namespace kronvel
