#pragma once
#include "platform/handles.h"

#include <cstdint>

namespace kronvel {

// WM_TIMER with the identifier in WParam, to the window every period, also while a modal dialog
// runs. Returns 0 when no timer could be made. The window's destruction ends its timers.
uint16_t SetTimer(HWND window, uint16_t id, uint32_t milliseconds);
bool KillTimer(HWND window, uint16_t id);

} // namespace kronvel
