#pragma once
// Internal: how a modal window of ours (a dialog, the file dialog, a message box) shows to the
// window manager.
#include "platform/handles.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

namespace kronvel {

// The top-level window of the window object's widget; nullptr for none.
Fl_Window* OwnerWindow(HWND owner);

// Describes the X window to the window manager as a dialog of ours: transient for `owner`
// (nullptr: for no window), of the dialog type, with a title and a border and no functions but
// moving and closing.
void DescribeAsDialog(::Window xid, Fl_Window* owner);

// Shows the modal window as a dialog, wholly on the screen as far as it fits: fixed at its size,
// transient for `owner` (nullptr: for no window), of the dialog type, and without the minimize and
// maximize functions. A window manager that minimizes it anyway (openbox offers that for every
// dialog) gets it back at once: the program would be left locked behind a dialog that nothing
// shows.
void ShowModalWindow(Fl_Window& window, Fl_Window* owner);

} // namespace kronvel
