#include "platform/x11/wave_player/audio_output.h"

namespace kronvel {

bool StartAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        return true;
    }
    // SIGINT and SIGTERM must keep ending the player as they would without sound.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec) {
    if (!StartAudio()) {
        return 0;
    }
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device != 0) {
        spec.silence = obtained.silence;
    }
    return device;
}

} // namespace kronvel
