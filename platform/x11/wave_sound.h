#pragma once
// Decoded sound: the samples and the format they are in.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kronvel {

struct WaveSound {
    SDL_AudioSpec Format{};
    std::vector<uint8_t> Samples;
};

// The sound of a RIFF WAVE file, decoded; none when the file is no wave that can be played:
// unreadable, malformed, truncated, or without channels, rate or samples.
std::optional<WaveSound> LoadWaveSound(const std::string& name);

} // namespace kronvel
