#pragma once
// Where the Setup dialog's controls are, and clicks on them as a user makes them: both builds
// give a dialog unit 2 pixels each way.
#include "tests/e2e/bar_fixture.h"

#include <string>

namespace kronvel::e2e {

inline const std::string SetupName = "Setup Kronvel";
inline const std::string AboutName = "About Kronvel";
inline const std::string FileOpenName = "File Open";

// A control's place in the template, in dialog units.
struct Place {
    int X, Y, W, H;
};
inline constexpr Place DateBox{11, 19, 53, 10};
inline constexpr int ShowBoxPitch = 12; // the seven show boxes stand one under the other
inline constexpr Place HourlyRadio{80, 31, 32, 10};
inline constexpr Place RandomizeBox{80, 57, 51, 10};
inline constexpr Place IntervalEdit{115, 43, 16, 12};
inline constexpr Place BrowseButton{80, 72, 12, 12};
inline constexpr Place WavePathEdit{92, 72, 101, 12};
inline constexpr Place OkButton{120, 117, 32, 20};
inline constexpr Place CancelButton{164, 117, 32, 20};
inline constexpr Place AboutOkButton{86, 93, 32, 20};

// Check boxes and radio buttons are clicked on their box, the others in their middle.
inline void ClickBox(const std::string& dialog, Place place) {
    ClickInWindow(dialog, 2 * place.X + 8, 2 * place.Y + place.H);
}
inline void ClickMiddle(const std::string& dialog, Place place) {
    ClickInWindow(dialog, 2 * place.X + place.W, 2 * place.Y + place.H);
}

// The Setup dialog, opened with the bar's C button; its window, or empty when none came.
inline std::string OpenSetup(const std::string& bar) {
    ClickInWindow(bar, SetupX, ButtonY);
    return WaitForWindow(SetupName);
}

// Setup's File Open, opened with its small button; its window, or empty when none came.
inline std::string OpenFileOpen(const std::string& setup) {
    ClickMiddle(setup, BrowseButton);
    return WaitForWindow(FileOpenName);
}

// For typing ".../waves/bell": a folder "waves" beside the start directory holding "bells.wav",
// which begins like it, and "bird.wav" in the start directory. The folder.
inline std::filesystem::path MakeWavesBeside(const std::filesystem::path& startDir) {
    const std::filesystem::path waves = startDir.parent_path() / "waves";
    std::filesystem::create_directory(waves);
    WriteBytes(waves / "bells.wav", {});
    WriteBytes(startDir / "bird.wav", {});
    return waves;
}

// The bar's Setup opened, `typed` typed into its File Open at a hand's pace and chosen with
// Enter, and Setup's OK pressed, which saves; false when a window did not come or go.
inline bool PickTypedPathInSetup(const std::string& bar, const std::string& typed) {
    const std::string setup = OpenSetup(bar);
    const std::string files = setup.empty() ? "" : OpenFileOpen(setup);
    if (files.empty())
        return false;
    TypeByHand(files, typed);
    PressKeys(files, "Return");
    if (!WaitForWindowGone(FileOpenName))
        return false;
    ClickMiddle(setup, OkButton);
    return WaitForWindowGone(SetupName);
}

// Every show box cleared, Hourly chosen, Randomize cleared and the interval typed as "1": each
// flag word but Always on Top's changed, and the interval too once OK makes "1" into "2".
inline void ChangeSettings(const std::string& setup) {
    for (int box = 0; box < 7; ++box)
        ClickBox(setup, {DateBox.X, DateBox.Y + box * ShowBoxPitch, DateBox.W, DateBox.H});
    ClickBox(setup, HourlyRadio);
    ClickBox(setup, RandomizeBox);
    ClickMiddle(setup, IntervalEdit);
    PressKeys(setup, "End shift+Home");
    TypeText(setup, "1");
}

// The record saved after ChangeSettings and OK, with this wave path and the bar at (x, y).
inline void ExpectChangedRecord(const std::vector<uint8_t>& record, const std::string& wavePath,
                                int x = 4, int y = 4) {
    ExpectRecord(record, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}, "2", wavePath, x, y);
}

} // namespace kronvel::e2e
