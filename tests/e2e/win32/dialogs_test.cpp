// kronvel.exe's Setup dialog and About box, driven as a user drives them.
#include "tests/e2e/bar_look.h"
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/win32/windows_bar.h"

#include <algorithm>
#include <cctype>

namespace kronvel::e2e {
namespace {

class WindowsDialogs : public WindowsBarTest {};

TEST_F(WindowsDialogs, SetupStandsOnTheScreenAndOkTakesTheChangesAndSaves) {
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ASSERT_TRUE(WaitUntil(Patience, PanelHasText));
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    // Two pixels to the dialog unit, and wholly on the screen, though centred on a bar at its top.
    const Geometry place = WindowGeometry(setup);
    EXPECT_EQ(place.W, 404);
    EXPECT_EQ(place.H, 280);
    EXPECT_GE(place.X, 0);
    EXPECT_GE(place.Y, 0);
    ChangeSettings(setup);
    ClickMiddle(setup, OkButton);
    ASSERT_TRUE(WaitForWindowGone(SetupName));

    // Every piece is switched off, so the line is empty.
    EXPECT_TRUE(WaitUntil(Patience, [] { return !PanelHasText(); }));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    ExpectChangedRecord(ReadBytes(ConfigFile()), WindowsPath(StartDir / "realbird.wav"));
}

// Setup left with Cancel or Escape after changes, and the About box closed each of its three
// ways: nothing is saved, and the bar closes with the settings it had.
TEST_F(WindowsDialogs, SetupCancelAndEscapeAndTheAboutBoxChangeNothing) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    for (const bool escape : {false, true}) {
        const std::string setup = OpenSetup(bar);
        ASSERT_FALSE(setup.empty());
        ChangeSettings(setup);
        if (escape)
            PressKeys(setup, "Escape");
        else
            ClickMiddle(setup, CancelButton);
        EXPECT_TRUE(WaitForWindowGone(SetupName)) << (escape ? "Escape" : "Cancel");
    }
    for (const char* close : {"OK", "Return", "Escape"}) {
        ClickInWindow(bar, AboutX, ButtonY);
        const std::string about = WaitForWindow(AboutName);
        ASSERT_FALSE(about.empty()) << close;
        if (std::string(close) == "OK")
            ClickMiddle(about, AboutOkButton);
        else
            PressKeys(about, close);
        EXPECT_TRUE(WaitForWindowGone(AboutName)) << close;
    }
    EXPECT_TRUE(PanelHasText());
    EXPECT_EQ(saves.Count(), 0);

    ClickInWindow(bar, CloseX, ButtonY);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(saves.Count(), 1);
    ExpectDefaultRecord(ReadBytes(ConfigFile()), WindowsPath(StartDir / "realbird.wav"));
}

// The system's File Open, typed into at a hand's pace with "bells.wav" beside the typed name:
// the choice is the typed path, in lower case, with ".wav" added.
TEST_F(WindowsDialogs, PathTypedKeyByKeyInFileOpenIsTheChoice) {
    const std::filesystem::path waves = MakeWavesBeside(StartDir);
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ASSERT_TRUE(PickTypedPathInSetup(bar, WindowsPath(waves / "bell")));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    std::string chosen = WindowsPath(waves / "bell.wav");
    std::transform(chosen.begin(), chosen.end(), chosen.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_EQ(Text(ReadBytes(ConfigFile()), WavePathOffset), chosen);
}

} // namespace
} // namespace kronvel::e2e
