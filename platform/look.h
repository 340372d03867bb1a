#pragma once
// Internal: the look that every backend draws, to the pixel. Each backend draws it with its own
// tools from the figures here, and the rules written here hold for both.
//
// - Lines are one pixel thick with both ends included; an engraved line is a shadow line with a
//   light line one pixel below or to the right of it.
// - The focus ring is dotted, every other pixel, and stands around the text.
// - A click gives the keyboard to a control only when it is a tab stop; a check box or a radio
//   button is chosen when the mouse button goes up inside it.
// - An edit field has the thin black border of the template's WS_BORDER, never a sunken edge.
// - Text typed into a field that holds no more than a number of bytes keeps as many whole
//   characters as fit.
#include <cstdint>

namespace kronvel::look {

struct Colour {
    uint8_t R, G, B;
};

// The light grey face of the dialogs, the buttons and the message boxes; the shadow and the
// light of their edges; the ink of outlines, marks and text.
inline constexpr Colour Face{192, 192, 192};
inline constexpr Colour Shadow{128, 128, 128};
inline constexpr Colour Light{255, 255, 255};
inline constexpr Colour Ink{0, 0, 0};

// A dialog unit is 2 pixels across and 2 down, whatever the font; 2 N at the desktop's scale N.
inline constexpr int PixelsPerDialogUnit = 2;

// A check box's square and a radio button's diamond, and the gap between the mark and its text.
inline constexpr int MarkSize = 12;
inline constexpr int MarkTextGap = 5;
// How far the focus ring stands out from its text, across and down.
inline constexpr int FocusRingMarginX = 2;
inline constexpr int FocusRingMarginY = 1;
// A push button's focus ring stands this far inside its edges.
inline constexpr int PushButtonFocusInset = 3;

} // namespace kronvel::look
