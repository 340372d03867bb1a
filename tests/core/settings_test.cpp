#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kronvel {
namespace {

Settings Filled(std::string_view startDir, PathStyle style) {
    Settings settings;
    std::memset(&settings, 0xAA, sizeof settings); // remains that the defaults must clear
    FillDefaults(settings, startDir, style);
    return settings;
}

TEST(FillDefaults, SetsEveryField) {
    const Settings s = Filled("/home/ada", PathStyle::Posix);
    for (uint16_t flag : {s.ShowDate, s.ShowMonth, s.ShowDay, s.ShowTime, s.ShowAmPm, s.ShowMemory,
                          s.ShowLargestBlock, s.ChimeEvery, s.RandomizeWaves, s.AlwaysOnTop})
        EXPECT_EQ(flag, 1);
    EXPECT_EQ(s.ChimeOff, 0);
    EXPECT_EQ(s.ChimeHourly, 0);
    EXPECT_EQ(std::string(s.IntervalText, sizeof s.IntervalText), std::string("15\0\0\0\0", 6));
    EXPECT_EQ(s.WindowX, 4);
    EXPECT_EQ(s.WindowY, 4);
}

TEST(FillDefaults, BuildsTheWavePathInEitherStyle) {
    const std::string sixty = "/" + std::string(59, 'd'); // leaves room for 6 of "realbird.wav"
    const struct {
        std::string startDir;
        PathStyle style;
        std::string wavePath;
    } cases[] = {
        {"/home/ada", PathStyle::Posix, "/home/ada/realbird.wav"},
        {"/", PathStyle::Posix, "//realbird.wav"},
        {"C:\\TOOLS", PathStyle::Dos, "C:\\TOOLS\\realbird.wav"},
        {"C:\\", PathStyle::Dos, "C:\\\\realbird.wav"},
        {sixty, PathStyle::Posix, sixty + "/realbi"},
        {sixty, PathStyle::Dos, sixty + "\\realbi"},
        {std::string(200, 'x'), PathStyle::Posix, std::string(67, 'x')},
        {"/" + std::string(65, 'x') + "é", PathStyle::Posix, "/" + std::string(65, 'x')},
    };
    for (const auto& c : cases) {
        const Settings s = Filled(c.startDir, c.style);
        std::string expected = c.wavePath;
        expected.resize(sizeof s.WavePath, '\0'); // terminated and zero-padded
        EXPECT_EQ(std::string(s.WavePath, sizeof s.WavePath), expected) << c.startDir;
    }
}

} // namespace
} // namespace kronvel
