#pragma once
// Internal: the room that windows of ours have on the screen. The screens' rectangles and their
// work areas are FLTK's; the frame that the window manager puts around a dialog is the window
// manager's own answer, asked once.
#include "platform/screen_place.h"

#include <FL/Fl_Window.H>

#include <optional>

namespace kronvel {

// The frame around a dialog of ours, each side's width; none where no window manager tells.
struct Frame {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
};
Frame DialogFrame();
ScreenRect Framed(const ScreenRect& client, const Frame& frame);

// The screen that holds the place wholly, if one does.
std::optional<ScreenRect> ScreenHolding(const ScreenRect& place);
// The work area of the screen that holds the most of the place, or of the one under the pointer.
ScreenRect WorkAreaOf(const ScreenRect& place);
ScreenRect WorkAreaUnderPointer();

// The largest whole scale up to `scale`, and at least 1, at which a dialog of the design's size
// fits in the area with its frame.
int FittingScale(int designW, int designH, int scale, const ScreenRect& area);

// The window centred on `frame`'s window, or on the screen without one.
void CentreOn(Fl_Window& window, const Fl_Window* frame);
// The dialog window moved, frame and all, wholly into the work area of its screen, as far as it
// fits there, its top left corner first.
void KeepOnScreen(Fl_Window& window);

} // namespace kronvel
