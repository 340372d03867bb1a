#pragma once
// The audio subsystem and its output devices. Opening and closing go one at a time, from
// whichever thread asks.
#include <SDL.h>

namespace kronvel {

// Starts the audio subsystem, once; false while no audio driver starts, or without SDL.
bool StartAudio();
// A paused output device in the format of `spec` (its callback included), converting where the
// hardware wants another; `spec` gets the silence value. 0 when no device opens.
SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec);
// Lets a device opened by OpenOutput play: from now on its callback is asked for sound.
void StartOutput(SDL_AudioDeviceID device);
void CloseOutput(SDL_AudioDeviceID device);
// The output devices open now.
int OpenOutputs();

} // namespace kronvel
