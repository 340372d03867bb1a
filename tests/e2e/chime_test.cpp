// A chime through SDL's disk driver, under a clock that libfaketime moves.
#include "tests/e2e/bar_fixture.h"

#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <map>
#include <thread>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

// At least a tenth of a second of the level, read as 16-bit or as float samples.
bool Holds(const std::vector<uint8_t>& audio, int16_t level) {
    int asShort = 0, asFloat = 0;
    for (std::size_t at = 0; at + 4 <= audio.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &audio[at], 2);
        asShort += std::abs(sample - level) < 300;
        if (at % 4 == 0) {
            float value;
            std::memcpy(&value, &audio[at], 4);
            asFloat += std::abs(value - level / 32768.0f) < 0.01f;
        }
    }
    return asShort > 2205 || asFloat > 2205;
}

// The "*.wav" entries in the order the directory keeps them.
std::vector<std::string> WaveListing(const fs::path& directory) {
    std::vector<std::string> names;
    DIR* listing = opendir(directory.c_str());
    while (const dirent* entry = readdir(listing))
        if (fnmatch("*.wav", entry->d_name, FNM_CASEFOLD) == 0)
            names.push_back(entry->d_name);
    closedir(listing);
    return names;
}

class Chime : public BarTest {};

TEST_F(Chime, FirstChimeMinutePlaysTheFirstListedWaveOnce) {
    const std::map<std::string, int16_t> levels = {{"high.wav", 12000}, {"low.wav", -12000}};
    for (const auto& [name, level] : levels)
        WriteLevelWave(StartDir / name, level);
    const auto listing = WaveListing(StartDir);
    ASSERT_EQ(listing.size(), 2u);
    const int16_t first = levels.at(listing[0]), second = levels.at(listing[1]);

    // Ten seconds before a quarter hour, the clock running ten times as fast.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(StartBar("@2026-05-03 10:14:50 x10").empty());
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(Bar->AudioFile()), first); }))
        << "the first listed file did not play";

    // By eight seconds the program's clock is past 10:16: every tick of minute 15 has come.
    std::this_thread::sleep_until(started + std::chrono::seconds(8));
    const auto audio = ReadBytes(Bar->AudioFile());
    EXPECT_TRUE(Holds(audio, first));
    EXPECT_FALSE(Holds(audio, second)) << "a second chime played in the same minute";
}

} // namespace
} // namespace kronvel::e2e
