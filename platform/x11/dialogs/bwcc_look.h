#pragma once
// Internal: the colours and the text face that every dialog control of ours shares.
#include "platform/x11/desktop/font.h"
#include "platform/x11/desktop/look_colours.h"

#include <FL/Enumerations.H>

class Fl_Widget;

namespace kronvel::bwcc {

inline Fl_Color Face() {
    return FlColour(look::Face);
}
inline Fl_Color Shadow() {
    return FlColour(look::Shadow);
}
inline Fl_Color Light() {
    return FlColour(look::Light);
}

inline Fl_Font TextFont() {
    return SystemFont();
}
inline constexpr Fl_Fontsize TextSize = SystemFontSize;

// The dotted ring of the control that has the keyboard, around a box, or around a text of this
// size at this place.
void DrawFocusRing(int x, int y, int w, int h);
void DrawTextFocusRing(int x, int y, int w, int h);
// The label of a check box or radio button, right of its mark, grey while it is disabled, with
// the ring while it has the keyboard.
void DrawMarkLabel(const Fl_Widget& control);

} // namespace kronvel::bwcc
