#pragma once
// Each test gets a fresh directory to start the bar in, and knows where the bar's parts are.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace kronvel::e2e {

inline const std::string BarName = "Kronvel v1.15";

// Centres of the three buttons, in bar pixels.
inline constexpr int AboutX = 317, SetupX = 337, CloseX = 357, ButtonY = 10;

// Offsets in the 128-byte record of "kv.cfg".
inline constexpr std::size_t IntervalOffset = 24, WavePathOffset = 30;
inline constexpr std::size_t WindowXOffset = 100, WindowYOffset = 102;

inline int Word(const std::vector<uint8_t>& record, std::size_t offset) {
    return int16_t(record[offset] | record[offset + 1] << 8);
}

inline void SetWord(std::vector<uint8_t>& record, std::size_t offset, int value) {
    record[offset] = uint8_t(value);
    record[offset + 1] = uint8_t(value >> 8);
}

inline std::string Text(const std::vector<uint8_t>& record, std::size_t offset) {
    return reinterpret_cast<const char*>(record.data() + offset);
}

// The record's fields: the twelve flag words, the interval, the wave path and the place.
inline void ExpectRecord(const std::vector<uint8_t>& record, const int (&flags)[12],
                         const std::string& interval, const std::string& wavePath, int x, int y) {
    ASSERT_EQ(record.size(), 128u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Word(record, 2 * i), flags[i]) << "flag word " << i;
    EXPECT_EQ(Text(record, IntervalOffset), interval);
    EXPECT_EQ(Text(record, WavePathOffset), wavePath);
    EXPECT_EQ(Word(record, WindowXOffset), x);
    EXPECT_EQ(Word(record, WindowYOffset), y);
}

// A record of these fields, as ExpectRecord reads them.
inline std::vector<uint8_t> MakeRecord(const int (&flags)[12], const std::string& interval,
                                       const std::string& wavePath, int x, int y) {
    std::vector<uint8_t> record(128, 0);
    for (int i = 0; i < 12; ++i)
        SetWord(record, 2 * i, flags[i]);
    std::copy(interval.begin(), interval.end(), record.begin() + IntervalOffset);
    std::copy(wavePath.begin(), wavePath.end(), record.begin() + WavePathOffset);
    SetWord(record, WindowXOffset, x);
    SetWord(record, WindowYOffset, y);
    return record;
}

// The record that the defaults give with this wave path, at (4, 4).
inline void ExpectDefaultRecord(const std::vector<uint8_t>& record, const std::string& wavePath) {
    ExpectRecord(record, {1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1}, "15", wavePath, 4, 4);
}

class BarTest : public ::testing::Test {
  protected:
    BarTest() { std::filesystem::create_directory(StartDir); }
    ~BarTest() override {
        Bar.reset();
        WaitForWindowGone(BarName);
    }

    // The build that StartBar starts, its sound played through the sound server that these
    // settings lead to when there are any (SoundServer::ClientEnvironment).
    virtual Program BarBuild(const std::vector<std::string>& soundServer) const {
        return LinuxBuild(Dir.Path(), soundServer);
    }

    // Starts the bar and waits for its window; the window id, or empty when none came. The
    // window of a bar that ended before must be gone first, or it would be found instead.
    std::string StartBar(const std::string& fakeTime = "",
                         const std::vector<std::string>& soundServer = {}) {
        return StartBar(BarBuild(soundServer), fakeTime);
    }
    std::string StartBar(const Program& build, const std::string& fakeTime = "") {
        Bar.reset();
        if (!WaitForWindowGone(BarName))
            return "";
        Bar = std::make_unique<BarProcess>(build, StartDir, fakeTime);
        return WaitForWindow(BarName);
    }

    std::filesystem::path ConfigFile() const { return StartDir / "kv.cfg"; }

    TempDir Dir;
    std::filesystem::path StartDir = Dir.Path() / "start";
    std::unique_ptr<BarProcess> Bar;
};

} // namespace kronvel::e2e
