/*
 * Builds the Settings for one chime from a wave path and a randomize value, leaving the other
 * fields at their defaults.
 */
#pragma once
#include "core/settings.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace kronvel {

inline Settings WaveSettings(std::string_view wavePath, uint16_t randomizeWaves) {
    Settings settings{};
    // A path too long for the field is cut, so that the last byte remains for the closing zero.
    std::copy_n(wavePath.begin(), std::min(wavePath.size(), sizeof settings.WavePath - 1),
                settings.WavePath);
    settings.RandomizeWaves = randomizeWaves;
    return settings;
}

} // namespace kronvel
