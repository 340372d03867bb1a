#pragma once
// Internal: the system font, the face of the bar's line and of every dialog control's text.
#include <FL/Enumerations.H>

namespace kronvel {

// DejaVu Sans Bold, registered in FLTK's slot FL_FREE_FONT.
Fl_Font SystemFont();
// Pixel size at which a long line of the bar ("Wednesday, September 30 - 12:05 AM 24102345
// 23890123") fits between x 8 and x 304 and one cell fits rows 3 to 19.
inline constexpr Fl_Fontsize SystemFontSize = 9;

} // namespace kronvel
