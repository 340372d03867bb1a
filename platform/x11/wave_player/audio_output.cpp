#include "platform/x11/wave_player/audio_output.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace kronvel {

namespace {

// The sound library's drivers tell standard error of every device they try and cannot open (the
// ALSA library alone eight lines each time where there is no sound card), which a bar started at
// login puts into the user's journal at every chime. The player tells the bar instead, and a
// chime that fails says so with the beep.
class DriverMessagesAside {
  public:
    DriverMessagesAside() : kept(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~DriverMessagesAside() {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    DriverMessagesAside(const DriverMessagesAside&) = delete;
    DriverMessagesAside& operator=(const DriverMessagesAside&) = delete;

  private:
    int kept;
};

} // namespace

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
    const DriverMessagesAside aside;
    // SIGINT and SIGTERM must keep ending the player as they would without sound.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec) {
    if (!StartAudio()) {
        return 0;
    }
    const DriverMessagesAside aside;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device != 0) {
        spec.silence = obtained.silence;
    }
    return device;
}

} // namespace kronvel
