/*
 * Runs one tick: it stops early when nothing has changed, otherwise composes and draws the line
 * and may chime, with StatusState carrying the memory between ticks.
 */
#include "core/status_pass.h"

#include "core/chime.h"
#include "core/interval.h"

namespace kronvel {

void RunPass(StatusState& state, const ClockReading& reading, int64_t freeMemory,
             int64_t largestBlock, const Settings& settings, PassCalls& calls) {
    state.FreeMemory = freeMemory;
    state.LargestBlock = largestBlock;
    // The largest block is not compared, so a change in it alone draws nothing.
    if (state.LastMinute == reading.Minute && state.FreeMemory == state.LastFreeMemory)
        return;
    state.LastMinute = static_cast<uint8_t>(reading.Minute);
    const int16_t interval = IntervalValue(settings.IntervalText);
    if (RearmDue(reading.Minute, settings, interval))
        state.ChimeArmed = true;
    state.LastFreeMemory = state.FreeMemory;
    state.LineText = ComposeLine(reading, state.FreeMemory, state.LargestBlock, settings);
    calls.DrawLine();
    if (ChimeDue(reading.Minute, settings, interval, state.ChimeArmed)) {
        calls.PlayWave();
        // With only a 15-minute interval set, a chime at :15 disarms, later passes in that minute
        // stay silent, and :16 re-arms.
        state.ChimeArmed = false;
    }
}

void ForceNextPass(StatusState& state) {
    // Either value differs from the minute just stored.
    state.LastMinute = state.LastMinute == 0 ? 59 : 0;
}

} // namespace kronvel
