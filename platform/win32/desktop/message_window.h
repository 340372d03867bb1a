#pragma once
// Internal: the backend's one hidden message window, which carries posted messages and timers
// in every message loop of the user-interface thread, a modal one of the system's included.
#include "platform/win32/system/windows_api.h"

namespace kronvel {

// Made by the desktop's opening, on the user-interface thread; nullptr before.
::HWND MessageWindow();

// A timer of the message window went off (timer.cpp).
void TimerExpired(UINT_PTR timer);
// Ends every timer of every window; none ticks again (timer.cpp).
void KillAllTimers();

} // namespace kronvel
