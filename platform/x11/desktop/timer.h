#pragma once
// Internal: the timers of every window at once.
namespace kronvel {

// Ends every timer of every window; none ticks again.
void KillAllTimers();

} // namespace kronvel
