#pragma once
// Internal: the timers of one window, or of every window at once.
#include "platform/handles.h"

namespace kronvel {

// Ends every timer of the window, or of every window; none of them ticks again.
void KillWindowTimers(HWND window);
void KillAllTimers();

} // namespace kronvel
