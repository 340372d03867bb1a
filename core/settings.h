#pragma once
// The one settings record: what the user configures and what survives a restart.
#include <cstdint>
#include <string_view>

namespace kronvel {

struct Settings {
    uint16_t ShowDate;
    uint16_t ShowMonth;
    uint16_t ShowDay;
    uint16_t ShowTime;
    uint16_t ShowAmPm;
    uint16_t ShowMemory;
    uint16_t ShowLargestBlock;
    uint16_t ChimeOff;
    uint16_t ChimeHourly;
    uint16_t ChimeEvery;
    uint16_t RandomizeWaves;
    uint16_t AlwaysOnTop;
    char IntervalText[6];
    char WavePath[68];
    int16_t WindowX;
    int16_t WindowY;
};

// How a path is written: "/" on Posix systems; drive letters, "\" and "/" on Windows.
enum class PathStyle { Posix, Dos };

void FillDefaults(Settings& settings, std::string_view startDir, PathStyle style);

} // namespace kronvel
