#pragma once
// Internal: the one place of the backend that knows the desktop's whole scale N. Window objects,
// the drawing of the bar and the dialog templates keep the design's pixels; here they become
// device pixels, N to each: the bar's size and its buttons' places, the dialogs' units, the
// strokes of the drawing contexts and the pictures of our controls. Top-level places stay screen
// pixels, and the mouse reaches window objects in device pixels, so that a drag moves a window
// by the pointer's own distance. Hit tests follow from the native windows' scaled places.
#include "platform/win32/system/windows_api.h"

#include <functional>

namespace kronvel {

class Window;

// N of the native window: that of its top-level window, the one WM_DPICHANGED gave it or else
// the one of its DPI.
int ScaleOf(::HWND window);
// The top-level window takes the scale of this DPI (WM_DPICHANGED gives the new one).
void TakeScale(::HWND topLevel, UINT dotsPerInch);
// The window that goes leaves no scale behind it (at WM_NCDESTROY).
void ForgetScale(::HWND topLevel);

// The native place of a window object at N: a top-level window stays at its screen place, N
// times its size; a child is N times its place and size in its parent.
RECT DevicePlace(const Window& window, int scale);

// Paints a control of ours at its design size and shows each of its pixels as an N x N block of
// the same colour: `draw` gets a context and the area in design pixels. At N = 1 it draws on the
// target itself.
void PaintScaled(::HDC target, const RECT& area, int scale,
                 const std::function<void(::HDC, const RECT&)>& draw);

} // namespace kronvel
