/*
 * Opens the SDL2 shared library at run time and fills a table of its function pointers, all of
 * them or none. The first call of Sdl does the work and keeps the outcome, a failure too, so a
 * later call never tries the load again.
 */
#include "platform/x11/sdl_library.h"

#include <dlfcn.h>
#include <optional>

namespace kronvel {

namespace {

constexpr const char* SDL_LIBRARY_NAME = "libSDL2-2.0.so.0";

// The pointer's type comes from the table's member, so the cast follows the signature in SDL's
// header.
template <typename Function> bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlLibrary> Load() {
    // Never closed: SDL's audio threads and its drivers live as long as the process.
    void* library = dlopen(SDL_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    SdlLibrary sdl{};
    bool complete = Resolve(library, "SDL_WasInit", sdl.WasInit) &&
                    Resolve(library, "SDL_SetHint", sdl.SetHint) &&
                    Resolve(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                    Resolve(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                    Resolve(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                    Resolve(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                    Resolve(library, "SDL_RWFromFile", sdl.RWFromFile) &&
                    Resolve(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                    Resolve(library, "SDL_FreeWAV", sdl.FreeWAV);
    if (!complete) {
        dlclose(library);
        return std::nullopt;
    }
    return sdl;
}

} // namespace

const SdlLibrary* Sdl() {
    // C++ runs this initialiser once even when several threads arrive together; the others wait
    // for its result.
    static const std::optional<SdlLibrary> sdl = Load();
    return sdl ? &*sdl : nullptr;
}

} // namespace kronvel
