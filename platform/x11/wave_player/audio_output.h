#pragma once
// Internal to the wave player: the audio subsystem and its output devices.
#include <SDL.h>

namespace kronvel {

// Tells the sound server what the sounds are, before the audio subsystem starts: Kronvel's, with
// its icon, in the desktop's role for alerts, and the stream named `streamName` in its mixer.
void NameSounds(const char* streamName);
// Starts the audio subsystem, once; false while no audio driver starts.
bool StartAudio();
// A paused output device in the format of `spec` (its callback included), converting where the
// hardware wants another; `spec` gets the silence value. 0 when no device opens.
SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec);

} // namespace kronvel
