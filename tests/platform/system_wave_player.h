#pragma once
// A test's process is not the bar, so it names the wave player program of the build tree.
#include "platform/mci.h"
#include "platform/x11/wave_player.h"

namespace kronvel {

inline void UseBuiltWavePlayer() {
    UseWavePlayerProgram(KRONVEL_BINARY_DIR "/kronvel-wave-player");
}

// How a file that cannot be played is refused: the open's error or, where the player answers
// later than the open waits (as under the sanitizers on a busy machine), the play's; the device
// is closed again.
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
