#pragma once
// Internal: the widget of a running dialog's control, by the control's identifier.
#include "platform/handles.h"

#include <FL/Fl_Widget.H>

namespace kronvel {

// Nothing when the dialog is not running or has no such control.
Fl_Widget* DialogItem(HWND dialog, int id);

} // namespace kronvel
