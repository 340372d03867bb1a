#pragma once
// A new chime folder picked in Setup, on either build: its own listing starts with the next
// chime. Each folder's waves have levels of their own, so the recorded sound tells which played.
#include "tests/e2e/dialog_places.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kronvel::e2e {

// Setup opened, the interval and, when given, the chime file typed in, and OK.
inline void SetupWith(const std::string& bar, const std::string& interval,
                      const std::string& wavePath = "") {
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    ClickMiddle(setup, IntervalEdit);
    PressKeys(setup, "End shift+Home");
    TypeText(setup, interval);
    if (!wavePath.empty()) {
        ClickMiddle(setup, WavePathEdit);
        PressKeys(setup, "End shift+Home");
        TypeText(setup, wavePath);
    }
    ClickMiddle(setup, OkButton);
    ASSERT_TRUE(WaitForWindowGone(SetupName));
}

// One chime at once, in a minute whose chime has played: OK with every 2 re-arms in minute 15,
// OK with every 5 then finds it a chime minute.
inline void ChimeNow(const std::string& bar, const std::string& wavePath = "") {
    SetupWith(bar, "2", wavePath);
    SetupWith(bar, "5");
}

struct ChimeFolders {
    std::filesystem::path First, Second; // the bar's start directory, and another
    std::map<std::string, int16_t> FirstLevels{{"bell.wav", 12000}, {"gong.wav", -12000}};
    std::map<std::string, int16_t> SecondLevels{{"high.wav", 6000}, {"low.wav", -6000}};
};

// The bar started in `folders.First` during minute 15 has played the first folder's first listed
// wave into `recorded`. `listing` gives a folder's "*.wav" names in the order the bar lists them,
// `pathOf` a file's path as the bar names it.
inline void ExpectTheNewFolderListedFromItsFirstWave(
    const std::string& bar, const ChimeFolders& folders, const std::filesystem::path& recorded,
    const std::function<std::vector<std::string>(const std::filesystem::path&)>& listing,
    const std::function<std::string(const std::filesystem::path&)>& pathOf) {
    const auto first = listing(folders.First), second = listing(folders.Second);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    ASSERT_TRUE(WaitUntil(Patience, [&] {
        return Holds(ReadBytes(recorded), folders.FirstLevels.at(first[0]));
    })) << "the first folder's first wave did not play";

    // The file named is the second folder's last: the listing, not the name, picks the wave.
    ChimeNow(bar, pathOf(folders.Second / second[1]));
    ASSERT_TRUE(WaitUntil(Patience, [&] {
        return Holds(ReadBytes(recorded), folders.SecondLevels.at(second[0]));
    })) << "the new folder's first wave did not play";
    ChimeNow(bar);
    EXPECT_TRUE(WaitUntil(Patience, [&] {
        return Holds(ReadBytes(recorded), folders.SecondLevels.at(second[1]));
    })) << "the new folder's second wave did not follow";
    EXPECT_FALSE(Holds(ReadBytes(recorded), folders.FirstLevels.at(first[1])));
}

} // namespace kronvel::e2e
