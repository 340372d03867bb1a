#include "platform/x11/wave_player/audio_output.h"

#include <cstdlib>

namespace kronvel {

void NameSounds(const char* streamName) {
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kronvel");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, streamName);
    // The role, by which the desktop's alert volume and mute apply, goes through SDL only to a
    // PipeWire spoken to directly, the icon through none. The PulseAudio client library, which
    // speaks to PipeWire's PulseAudio service too, takes both from the environment, and the server
    // gives the stream what its client has.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "event");
    setenv("PULSE_PROP_media.role", "event", 1);
    setenv("PULSE_PROP_application.icon_name", "kronvel", 1);
    setenv("PIPEWIRE_PROPS", "{ application.icon-name = kronvel }", 0);
}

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
