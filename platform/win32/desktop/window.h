#pragma once
// Internal: the native window behind each window object, for the backend's files only.
//
// A top-level window object (no WS_CHILD) is a window of a class registered under its
// ClassName, with a window procedure that hands every message the object has a handler for (and
// the close request) to WindowRegistry::Deliver as a Message: our 16-bit handle, the number,
// the low 16 bits of WPARAM and the 32 bits of LPARAM. A "BorBtn" child is a window of our
// "BorBtn" class. A running dialog and its controls are bound to their objects by the dialog's
// code. Posted messages and timers go through one hidden message window of the backend, so that
// they reach window objects without a native window too, in every message loop.
#include "platform/handles.h"
#include "platform/win32/system/windows_api.h"
#include "platform/window.h"

namespace kronvel {

// The program's module, for classes and dialogs.
HINSTANCE ModuleInstance();
// The native window of a window object; nullptr when it has none.
::HWND NativeOf(HWND window);
// The window object bound to a native window; 0 when none is.
HWND HandleOf(::HWND native);
// Binds a native window made elsewhere (a dialog, its controls) to a window object, or unbinds
// it with nullptr. The object does not destroy a native window it did not make.
void BindNative(HWND window, ::HWND native);

// The window calls of the backend contract, on the native windows.
bool MakeNativeWindow(Window& window);
void DestroyNativeWindow(HWND window);
void ShowNativeWindow(HWND window);
void PlaceNativeWindow(Window& window, bool repaint);

// Hands a native message to the window object bound to the native window; false when the object
// has no handler for it (then the caller answers it as the system would).
bool DeliverNative(::HWND native, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace kronvel
