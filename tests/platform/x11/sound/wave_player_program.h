#pragma once
// A test's process is not the bar, so it names the wave player program of the build tree.
#include "platform/mci.h"
#include "platform/x11/sound/player_process.h"

#include <chrono>

namespace kronvel {

inline void UseBuiltWavePlayer() {
    UseWavePlayerProgram(KRONVEL_BINARY_DIR "/kronvel-wave-player");
}

// For a test of what the player answers rather than how soon: under the sanitizers on a busy
// machine the player starts later than the bar waits for it, and its answer would come to the
// message loop instead.
inline void WaitPatientlyOnThePlayer() {
    UseLongestWait(std::chrono::seconds(10));
}

// How a file that cannot be played is refused: the open's error or, for the output device, the
// play's; the device is closed again.
inline uint32_t RefusalOf(const char* name) {
    MCI_OPEN_PARMS open{0, 0, 0, nullptr, name, nullptr};
    uint32_t result = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
    if (result == 0) {
        MCI_PLAY_PARMS play{0, 0, 0};
        result = mciSendCommand(open.wDeviceID, MCI_PLAY, 0, &play);
        MCI_GENERIC_PARMS generic{0};
        mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, &generic);
    }
    return result;
}

} // namespace kronvel
