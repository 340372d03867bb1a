#include "core/settings.h"

#include "core/text_cut.h"

#include <algorithm>
#include <string>

namespace kronvel {
namespace {

// Copies as much of text as fits with its terminator, whole characters only, and zeroes the
// rest of the buffer.
template <std::size_t Size> void SetText(char (&buffer)[Size], std::string_view text) {
    std::fill(buffer, buffer + Size, '\0');
    const std::string_view kept = CutText(text, Size - 1);
    std::copy(kept.begin(), kept.end(), buffer);
}

} // namespace

void FillDefaults(Settings& settings, std::string_view startDir, PathStyle style, PathFitter fit) {
    settings.ShowDate = 1;
    settings.ShowMonth = 1;
    settings.ShowDay = 1;
    settings.ShowTime = 1;
    settings.ShowAmPm = 1;
    settings.ShowMemory = 1;
    settings.ShowLargestBlock = 1;
    settings.ChimeOff = 0;
    settings.ChimeHourly = 0;
    settings.ChimeEvery = 1;
    settings.RandomizeWaves = 1;
    settings.AlwaysOnTop = 1;
    SetText(settings.IntervalText, "15");
    // A root keeps its own separator, so the path then holds two in a row.
    const char* separator = style == PathStyle::Posix ? "/" : "\\";
    const std::string wavePath = std::string(startDir) + separator + "realbird.wav";
    SetText(settings.WavePath, fit ? fit(wavePath, sizeof settings.WavePath - 1) : wavePath);
    settings.WindowX = 4;
    settings.WindowY = 4;
}

} // namespace kronvel
