#include "platform/x11/wave_sound.h"

namespace kronvel {

std::optional<WaveSound> LoadWaveSound(const std::string& name) {
    // A file cut short is refused rather than played in part; a wrong overall size is common
    // in files that play well, so that alone does not count.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_RWops* file = SDL_RWFromFile(name.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    WaveSound sound;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(file, 1, &sound.Format, &samples, &length) == nullptr) {
        return std::nullopt;
    }
    sound.Samples.assign(samples, samples + length);
    SDL_FreeWAV(samples);
    if (sound.Format.channels == 0 || sound.Format.freq <= 0 || sound.Samples.empty()) {
        return std::nullopt;
    }
    return sound;
}

} // namespace kronvel
