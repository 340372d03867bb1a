#pragma once
#include "platform/handles.h"

namespace kronvel {

// Internal: ends every timer of the window, as its destruction does.
void KillTimersOf(HWND window);

} // namespace kronvel
