#pragma once
// Internal to the wave player: the audio subsystem and its output devices.
#include <SDL.h>

namespace kronvel {

// Starts the audio subsystem, once; false while no audio driver starts.
bool StartAudio();
// A paused output device in the format of `spec` (its callback included), converting where the
// hardware wants another; `spec` gets the silence value. 0 when no device opens.
SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec);

} // namespace kronvel
