#pragma once
#include "platform/handles.h"

#include <cstdint>

namespace kronvel {

// WM_TIMER with the identifier in WParam, to the window every period, also while a modal dialog
// runs: on the system clock's marks of the period, the first at the next mark (a 5000-ms timer
// ticks at :00, :05, ... of each minute). Returns 0 when no timer could be made. The window's
// destruction ends its timers.
uint16_t SetTimer(HWND window, uint16_t id, uint32_t milliseconds);
bool KillTimer(HWND window, uint16_t id);

} // namespace kronvel
