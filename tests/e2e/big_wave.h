#pragma once
// A very large wave for the chime tests, and what a process has held at most.
#include "tests/e2e/e2e_support.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/types.h>

namespace kronvel::e2e {

inline constexpr uint64_t BigWaveBytes = 200ull << 20;

// A second of one level, 16-bit mono at 22050 frames a second, then silence to 200 MB: the file
// system holds the silence as a hole, so the file is made at once and takes no room.
inline void WriteBigWave(const std::filesystem::path& file, int16_t level) {
    WriteLevelWave(file, level, 1.0);
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    auto putAt = [&](std::streamoff at, uint64_t value) {
        out.seekp(at);
        for (int i = 0; i < 4; ++i)
            out.put(char(value >> (8 * i)));
    };
    putAt(4, BigWaveBytes - 8);
    putAt(40, BigWaveBytes - 44);
    out.close();
    std::filesystem::resize_file(file, BigWaveBytes);
}

// VmHWM, in kB; -1 once the process has gone.
inline long PeakMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string field; status >> field;) {
        long kb = -1;
        if (field == "VmHWM:" && status >> kb)
            return kb;
    }
    return -1;
}

} // namespace kronvel::e2e
