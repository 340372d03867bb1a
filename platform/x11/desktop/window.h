#pragma once
// Internal: the FLTK widget behind each window object. Never include this from a public header.
//
// A top-level window (no WS_CHILD in its style) is a TopLevel; a "BorBtn" child is a BorButton;
// a control of a running dialog is the widget its template made. The window object owns its
// widget: its destruction hands the widget to Fl::delete_widget, so a window may go from inside
// its own widget's callback.
#include "platform/handles.h"
#include "platform/window.h"

#include <FL/Fl_Widget.H>

namespace kronvel {

// The window's widget: nullptr before it is made and after it went.
Fl_Widget* WidgetOf(HWND window);
// Binds a widget made elsewhere; the window object then owns it.
void SetWidgetOf(HWND window, Fl_Widget* widget);

// The window calls of the backend contract, on the widgets.
bool MakeWidget(Window& window);
void DestroyWidget(HWND window);
void ShowWidget(HWND window);
void PlaceWidget(Window& window, bool repaint);

} // namespace kronvel
