#pragma once
// Each test gets a fresh directory to start the bar in, and knows where the bar's parts are.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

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

inline std::string Text(const std::vector<uint8_t>& record, std::size_t offset) {
    return reinterpret_cast<const char*>(record.data() + offset);
}

class BarTest : public ::testing::Test {
  protected:
    BarTest() { std::filesystem::create_directory(StartDir); }
    ~BarTest() override {
        Bar.reset();
        WaitForWindowGone(BarName);
    }

    // Starts the bar and waits for its window; the window id, or empty when none came. The
    // window of a bar that ended before must be gone first, or it would be found instead.
    std::string StartBar(const std::string& fakeTime = "",
                         const std::vector<std::string>& soundServer = {}) {
        Bar.reset();
        if (!WaitForWindowGone(BarName))
            return "";
        Bar = std::make_unique<BarProcess>(StartDir, fakeTime, soundServer);
        return WaitForWindow(BarName);
    }

    std::filesystem::path ConfigFile() const { return StartDir / "kv.cfg"; }

    TempDir Dir;
    std::filesystem::path StartDir = Dir.Path() / "start";
    std::unique_ptr<BarProcess> Bar;
};

} // namespace kronvel::e2e
