#pragma once
// SDL2, loaded at the first sound rather than at start-up: the idle bar plays nothing, and SDL
// with the audio stack it pulls in would cost more resident memory than the rest of the bar.
// Its header gives the types, the constants and the signatures; every call goes through here.
#include <SDL.h>

namespace kronvel {

struct SdlLibrary {
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
};

// The library, loaded and resolved at the first call and kept for the life of the process;
// none when it cannot be loaded or lacks one of the functions. Safe from any thread.
const SdlLibrary* Sdl();

} // namespace kronvel
