#pragma once
// One pass of the status line on a clock reading and two memory figures: the change test, the
// re-arm step, the composed line, its drawing and the chime step, in that order.
#include "core/settings.h"
#include "core/status_line.h"

#include <cstdint>
#include <string>

namespace kronvel {

struct StatusState {
    uint8_t LastMinute = 0;
    int64_t FreeMemory = 0;
    int64_t LargestBlock = 0;
    int64_t LastFreeMemory = 0;
    bool ChimeArmed = true;
    std::string LineText;
};

// What a pass asks of the bar once it has composed a line.
class PassCalls {
  public:
    virtual void DrawLine() = 0;
    virtual void PlayWave() = 0;

  protected:
    ~PassCalls() = default;
};

void RunPass(StatusState& state, const ClockReading& reading, int64_t freeMemory,
             int64_t largestBlock, const Settings& settings, PassCalls& calls);

// After OK in the Setup dialog: make the next pass see a new minute.
void ForceNextPass(StatusState& state);

} // namespace kronvel
