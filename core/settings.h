#pragma once
// The one settings record: what the user configures and what survives a restart.
#include "core/path_style.h"

#include <cstddef>
#include <cstdint>
#include <string>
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

// A path in a form of the same file that has at most `bytes` bytes, where the system has one;
// else the path itself.
using PathFitter = std::string (*)(std::string_view path, std::size_t bytes);

// The default WavePath, StartDir followed by "realbird.wav", takes the form that `fit` gives it
// when it is too long, and is cut only when that is too long as well.
void FillDefaults(Settings& settings, std::string_view startDir, PathStyle style,
                  PathFitter fit = nullptr);

} // namespace kronvel
