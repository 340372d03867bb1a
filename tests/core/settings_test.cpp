/*
 * Checks the settings that FillDefaults produces, above all the wave path it builds from the start
 * directory. That path must fit a field of 68 bytes with its terminator, so the cases work around
 * a limit of 67. Filled starts from memory full of a non-zero pattern, which exposes bytes the
 * defaults leave unwritten. The last test adds a fitter, a function that may offer a shorter form
 * of the path before it is cut.
 */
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
    // Compares the whole field, not just the text up to its terminator, so a leftover 0xAA behind
    // "15" would fail.
    EXPECT_EQ(std::string(s.IntervalText, sizeof s.IntervalText), std::string("15\0\0\0\0", 6));
    EXPECT_EQ(s.WindowX, 4);
    EXPECT_EQ(s.WindowY, 4);
}

TEST(FillDefaults, BuildsTheWavePathInEitherStyle) {
    const std::string sixty = "/" + std::string(59, 'd'); // leaves room for 6 of "realbird.wav"
    // The separator is added even after a root, hence the doubled one. The 60-byte directory and
    // its separator take 61 of 67 bytes, leaving 6 for "realbi". In the last case the two-byte
    // character would fill bytes 67 and 68, so it is dropped whole rather than split.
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

// A system's form for one long directory, given only where it fits: asked for with the room the
// field has, and the whole path cut when there is none.
TEST(FillDefaults, TakesTheFormThatFitsBeforeItCuts) {
    // 9 + 60 = 69 bytes, already more than the field can hold. Both variables are static so that
    // the lambda can use them without a capture.
    static const std::string longDir = "C:\\Users\\" + std::string(60, 'j');
    static std::size_t room;
    const PathFitter shortForm = [](std::string_view path, std::size_t bytes) {
        room = bytes;
        if (!path.starts_with(longDir))
            return std::string(path);
        // The short form of the directory has 17 bytes. With "\Kronvel\realbird.wav" it comes to
        // 38 and is taken; with 60 more letters it is over 67, so the path goes back as it came
        // and FillDefaults cuts it.
        const std::string form = "C:\\Users\\JJJJJJ~1" + std::string(path.substr(longDir.size()));
        return form.size() <= bytes ? form : std::string(path);
    };
    const struct {
        std::string startDir;
        std::string wavePath;
    } cases[] = {
        {"C:\\TOOLS", "C:\\TOOLS\\realbird.wav"},
        {longDir + "\\Kronvel", "C:\\Users\\JJJJJJ~1\\Kronvel\\realbird.wav"},
        {longDir + "\\" + std::string(60, 'k'),
         (longDir + "\\" + std::string(60, 'k')).substr(0, 67)},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a call which never asks the fitter cannot pass on the
        // value left by the one before.
        room = 0;
        Settings s;
        FillDefaults(s, c.startDir, PathStyle::Dos, shortForm);
        EXPECT_EQ(room, 67u) << c.startDir;
        EXPECT_EQ(std::string(s.WavePath), c.wavePath) << c.startDir;
    }
}

} // namespace
} // namespace kronvel
