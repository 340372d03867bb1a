#pragma once
// A test's process is not the bar, so it names the wave player program of the build tree.
#include "platform/x11/wave_player.h"

namespace kronvel {

inline void UseBuiltWavePlayer() {
    UseWavePlayerProgram(KRONVEL_BINARY_DIR "/kronvel-wave-player");
}

} // namespace kronvel
