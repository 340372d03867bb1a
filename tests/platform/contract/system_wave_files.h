/*
 * Builds wave files in memory as byte strings and moves such strings to and from the disk. A test
 * picks a WaveFormat and sample bytes, WaveBytes lays them out behind the headers, and WriteBytes
 * stores the result unchanged. The size in the data chunk's header can be given apart from the
 * real one, for files whose header disagrees with their contents.
 */
#pragma once
// Wave files for tests, written byte by byte: a RIFF header, a format chunk, a data chunk.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kronvel {

struct WaveFormat {
    uint16_t Tag = 1; // 1 PCM, 3 float, 6 A-law, 7 mu-law
    uint16_t Channels = 1;
    uint32_t Rate = 8000;
    uint16_t Bits = 16;
};

// Sample bytes that are never silence, whatever the format.
inline std::vector<uint8_t> SoundBytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    for (std::size_t at = 0; at < count; ++at) {
        // Runs from 0x21 to 0x7B and starts over after 91 bytes.
        bytes[at] = uint8_t(0x21 + at % 0x5B);
    }
    return bytes;
}

inline std::string WaveBytes(const WaveFormat& format, const std::vector<uint8_t>& data,
                             uint32_t declaredDataSize) {
    std::string bytes;
    // Low byte first, as RIFF stores its numbers.
    auto put16 = [&](uint32_t value) {
        bytes += char(value & 0xFF);
        bytes += char(value >> 8 & 0xFF);
    };
    auto put32 = [&](uint32_t value) {
        put16(value & 0xFFFF);
        put16(value >> 16);
    };
    // Bytes for one sample across all channels: 1 channel of 16 bits gives 2, hence 16000 bytes a
    // second at the rate 8000.
    uint16_t blockAlign = uint16_t(format.Channels * format.Bits / 8);
    bytes += "RIFF";
    // Counts what follows this field, from the real data size even when the declared one differs:
    // 100 sample bytes give 136.
    put32(uint32_t(4 + 8 + 16 + 8 + data.size()));
    bytes += "WAVEfmt ";
    put32(16);
    put16(format.Tag);
    put16(format.Channels);
    put32(format.Rate);
    put32(format.Rate * blockAlign);
    put16(blockAlign);
    put16(format.Bits);
    bytes += "data";
    put32(declaredDataSize);
    bytes.append(data.begin(), data.end());
    return bytes;
}

inline std::string WaveBytes(const WaveFormat& format, const std::vector<uint8_t>& data) {
    return WaveBytes(format, data, uint32_t(data.size()));
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace kronvel
