/*
 * Opens, starts and closes SDL output devices; one mutex covers the subsystem start, every open
 * and close, and the count of open devices. OpenOutput starts the subsystem itself when needed and
 * hands back a paused device, which StartOutput sets playing and CloseOutput takes out of the
 * count again.
 */
#include "platform/x11/audio_output.h"

#include "platform/x11/sdl_library.h"

#include <mutex>

namespace kronvel {

namespace {

std::mutex audioLock;
int openOutputs = 0;

// The caller holds audioLock. The signal hint goes first because SDL reads it while it
// initialises.
bool StartAudioLocked(const SdlLibrary& sdl) {
    if (sdl.WasInit(SDL_INIT_AUDIO) != 0) {
        return true;
    }
    // SIGINT and SIGTERM must keep ending the program as they would without sound.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

bool StartAudio() {
    const SdlLibrary* sdl = Sdl();
    if (sdl == nullptr) {
        return false;
    }
    std::lock_guard guard(audioLock);
    return StartAudioLocked(*sdl);
}

SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& spec) {
    const SdlLibrary* sdl = Sdl();
    if (sdl == nullptr) {
        return 0;
    }
    std::lock_guard guard(audioLock);
    if (!StartAudioLocked(*sdl)) {
        return 0;
    }
    SDL_AudioSpec obtained{};
    // With no changes allowed SDL keeps the requested format, so just the silence value it worked
    // out is copied back.
    SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device != 0) {
        spec.silence = obtained.silence;
        ++openOutputs;
    }
    return device;
}

void StartOutput(SDL_AudioDeviceID device) {
    Sdl()->PauseAudioDevice(device, 0);
}

void CloseOutput(SDL_AudioDeviceID device) {
    std::lock_guard guard(audioLock);
    Sdl()->CloseAudioDevice(device);
    --openOutputs;
}

int OpenOutputs() {
    std::lock_guard guard(audioLock);
    return openOutputs;
}

} // namespace kronvel
