#pragma once
// Internal: the backend's one hidden message window, which carries posted messages and timers
// in every message loop of the user-interface thread, a modal one of the system's included.
#include "platform/win32/system/windows_api.h"

namespace kronvel {

// Made by the desktop's opening, on the user-interface thread; nullptr before.
::HWND MessageWindow();

// A hidden window of a class of its own, which only takes messages and timers; nullptr when it
// cannot be made.
::HWND MakeMessageOnlyWindow(const wchar_t* className, WNDPROC procedure);

} // namespace kronvel
