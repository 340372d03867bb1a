#pragma once
// The Setup dialog: every setting but the bar's place, and Browse for the chime file.
#include "platform/dialog.h"

#include <cstdint>
#include <string_view>

namespace kronvel {

inline constexpr uint16_t BrowseButtonId = 734;
inline constexpr uint16_t WavePathEditId = 714;

class SetupDialog : public Dialog {
  public:
    SetupDialog(Window* parent, std::string_view resourceName);

  private:
    void BrowseCommand();
};

// What the dialog's controls transfer, in the order their objects are made: the first
// fourteen fields of Settings, byte for byte.
struct SetupTransfer {
    uint16_t ShowDate;
    uint16_t ShowMonth;
    uint16_t ShowDay;
    uint16_t ShowTime;
    uint16_t ShowAmPm;
    uint16_t ShowMemory;
    uint16_t ShowLargestBlock;
    uint16_t ChimeOff;
    uint16_t ChimeHourly;
    uint16_t ChimeEvery;
    uint16_t RandomizeWaves;
    uint16_t AlwaysOnTop;
    char IntervalText[6];
    char WavePath[68];
};
static_assert(sizeof(SetupTransfer) == 98);

// Kept for the whole run, refilled before every run of the dialog.
extern SetupTransfer SetupBuffer;

} // namespace kronvel
