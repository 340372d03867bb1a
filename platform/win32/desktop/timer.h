#pragma once
// Internal: the timers of one window, or of every window at once, as timers of the message
// window.
#include "platform/handles.h"
#include "platform/win32/system/windows_api.h"

namespace kronvel {

// A timer of the message window went off.
void TimerExpired(UINT_PTR timer);
// Ends every timer of the window, or of every window; none of them ticks again.
void KillWindowTimers(HWND window);
void KillAllTimers();

} // namespace kronvel
