#pragma once
// Internal to the wave player: the system beep's sound.
#include "platform/x11/wave_player/wave_sound.h"

#include <memory>

namespace kronvel {

// A short sine tone, mono, 16-bit.
std::unique_ptr<WaveSound> MakeTone();

} // namespace kronvel
