#include "platform/x11/wave_sound.h"

#include "platform/x11/sdl_library.h"

namespace kronvel {

std::optional<WaveSound> LoadWaveSound(const std::string& name) {
    const SdlLibrary* sdl = Sdl();
    if (sdl == nullptr) {
        return std::nullopt;
    }
    // A file cut short is refused rather than played in part; a wrong overall size is common
    // in files that play well, so that alone does not count.
    sdl->SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_RWops* file = sdl->RWFromFile(name.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    WaveSound sound;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (sdl->LoadWAV_RW(file, 1, &sound.Format, &samples, &length) == nullptr) {
        return std::nullopt;
    }
    sound.Samples.assign(samples, samples + length);
    sdl->FreeWAV(samples);
    if (sound.Format.channels == 0 || sound.Format.freq <= 0 || sound.Samples.empty()) {
        return std::nullopt;
    }
    return sound;
}

} // namespace kronvel
