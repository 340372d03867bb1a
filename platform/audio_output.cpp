/*
 * Starts SDL's audio when it is first needed and counts the open output devices, with one mutex
 * held around each SDL call and each use of the count.
 */
#include "platform/audio_output.h"

#include <mutex>

namespace kronvel {

namespace {

std::mutex audioLock;
int openOutputs = 0;

// The caller holds audioLock, which cannot be locked twice by one thread; so OpenOutput calls this
// and not StartAudio.
bool StartAudioLocked() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        return true;
    }
    // SIGINT and SIGTERM must keep ending the program as they would without sound.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

bool StartAudio() {
    std::lock_guard guard(audioLock);
    return StartAudioLocked();
}

SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec) {
    std::lock_guard guard(audioLock);
    if (!StartAudioLocked()) {
        return 0;
    }
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    // SDL gives 0 when no device opened, and then neither the count nor the caller's spec changes.
    if (device != 0) {
        spec.silence = obtained.silence;
        ++openOutputs;
    }
    return device;
}

void CloseOutput(SDL_AudioDeviceID device) {
    std::lock_guard guard(audioLock);
    SDL_CloseAudioDevice(device);
    --openOutputs;
}

int OpenOutputs() {
    std::lock_guard guard(audioLock);
    return openOutputs;
}

} // namespace kronvel
