#pragma once
// A chime folder on a share that stops answering, for the tests of either build: its waves are
// quiet, so that what a sound server records tells them from the beep's loud tone.
#include "core/config_record.h"
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/stalling_folder.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <vector>

namespace kronvel::e2e {

inline constexpr int16_t FirstShareLevel = 3000, SecondShareLevel = -3000;
// How long a chime waits for its folder.
inline constexpr std::chrono::seconds FolderPatienceForTests{5};

// The beep's tone in what a sound server recorded (16-bit samples): loud, both ways.
inline bool Beeped(const std::vector<uint8_t>& audio) {
    int up = 0, down = 0;
    for (std::size_t at = 0; at + 2 <= audio.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &audio[at], 2);
        up += sample > 7000;
        down += sample < -7000;
    }
    return up > 300 && down > 300;
}

// The bar's settings with the chime file given, Randomize on, every 15 minutes.
inline std::vector<uint8_t> RecordWithChime(const std::string& wavePath) {
    Settings settings{};
    FillDefaults(settings, "", PathStyle::Posix);
    std::fill(std::begin(settings.WavePath), std::end(settings.WavePath), '\0');
    std::copy_n(wavePath.begin(), std::min(wavePath.size(), sizeof settings.WavePath - 1),
                settings.WavePath);
    const auto record = EncodeSettings(settings);
    return {record.begin(), record.end()};
}

// The folder "share" beside the start directory, with two quiet waves in "chimes", for the bar
// of either build.
template <typename BarTestOfABuild> class StalledFolderTestOf : public BarTestOfABuild {
  protected:
    StalledFolderTestOf() {
        // What the bar leaves behind when it ends comes here, to be seen and reaped.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        std::filesystem::create_directories(Files / "chimes");
        WriteLevelWave(Files / "chimes" / "a.wav", FirstShareLevel);
        WriteLevelWave(Files / "chimes" / "b.wav", SecondShareLevel);
    }

    const std::filesystem::path Files = this->Dir.Path() / "share-files";
    const std::filesystem::path Share = this->Dir.Path() / "share";
    StallingFolder Folder{Files, Share};
};

} // namespace kronvel::e2e
