#pragma once
// Waves of one constant level: what comes out of a device or a sound server shows which file
// played, whatever sample format it chose.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kronvel::e2e {

inline void WriteLevelWave(const std::filesystem::path& file, int16_t level, double seconds = 0.5) {
    const uint32_t rate = 22050, samples = uint32_t(rate * seconds), dataSize = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.put(char(value >> (8 * i)));
    };
    out << "RIFF";
    put(36 + dataSize, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataSize, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(uint16_t(level), 2);
}

// At least a tenth of a second of the level at 22050 frames a second, read as 16-bit or as
// float samples.
inline bool Holds(const std::vector<uint8_t>& audio, int16_t level) {
    int asShort = 0, asFloat = 0;
    for (std::size_t at = 0; at + 4 <= audio.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &audio[at], 2);
        asShort += std::abs(sample - level) < 300;
        if (at % 4 == 0) {
            float value;
            std::memcpy(&value, &audio[at], 4);
            asFloat += std::abs(value - level / 32768.0f) < 0.01f;
        }
    }
    return asShort > 2205 || asFloat > 2205;
}

} // namespace kronvel::e2e
