#pragma once
// Internal: the colours and the text face that every dialog control of ours shares.
#include "platform/x11/desktop/font.h"

#include <FL/Enumerations.H>

namespace kronvel::bwcc {

inline Fl_Color Face() {
    return fl_rgb_color(192, 192, 192);
}
inline Fl_Color Shadow() {
    return fl_rgb_color(128, 128, 128);
}
inline Fl_Color Light() {
    return FL_WHITE;
}

inline Fl_Font TextFont() {
    return SystemFont();
}
inline constexpr Fl_Fontsize TextSize = SystemFontSize;

// The dotted ring of the control that has the keyboard.
void DrawFocusRing(int x, int y, int w, int h);

} // namespace kronvel::bwcc
