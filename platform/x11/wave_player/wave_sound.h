#pragma once
// Internal to the wave player: a sound that the output device takes in pieces, as it asks.
#include <SDL.h>

#include <cstddef>

namespace kronvel {

class WaveSound {
  public:
    virtual ~WaveSound() = default;

    // Copies the sound's next bytes, in `Format`, into `buffer`: `length` of them, fewer only
    // where the sound ends, none once it has all been taken.
    virtual std::size_t Take(Uint8* buffer, std::size_t length) = 0;

    SDL_AudioSpec Format{};
};

} // namespace kronvel
