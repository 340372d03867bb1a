// The Setup dialog and the About box, driven as a user drives them.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/bar_look.h"
#include "tests/e2e/dialog_places.h"

namespace kronvel::e2e {
namespace {

class Dialogs : public BarTest {};

TEST_F(Dialogs, SetupOkTakesTheChangesShowsThemAtOnceAndSaves) {
    // A clock at a tenth of its speed: no tick comes while the test runs, so only OK can redraw.
    const std::string bar = StartBar("@2026-05-03 10:20:00 x0.1");
    ASSERT_FALSE(bar.empty());
    ASSERT_TRUE(WaitUntil(Patience, PanelHasText));
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    ChangeSettings(setup);
    ClickMiddle(setup, OkButton);
    ASSERT_TRUE(WaitForWindowGone(SetupName));

    // Every piece is switched off, so the line is empty.
    EXPECT_TRUE(WaitUntil(20, [] { return !PanelHasText(); }));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    ExpectChangedRecord(ReadBytes(ConfigFile()), (StartDir / "realbird.wav").string());
}

// "é" is two bytes: 6 + 30 * 2 bytes leave room for "." only, and none for another "é".
TEST_F(Dialogs, WavePathTakesWholeCharactersUpTo67Bytes) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    std::string accents;
    for (int i = 0; i < 40; ++i)
        accents += "é";
    ClickMiddle(setup, WavePathEdit);
    PressKeys(setup, "End shift+Home");
    TypeText(setup, "/tmp/x" + accents + ".wav");
    ClickMiddle(setup, OkButton);
    ASSERT_TRUE(WaitForWindowGone(SetupName));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    EXPECT_EQ(Text(ReadBytes(ConfigFile()), WavePathOffset),
              "/tmp/x" + accents.substr(0, 60) + ".");
}

TEST_F(Dialogs, SetupCancelChangesNothing) {
    std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);
    const auto before = ReadBytes(ConfigFile());

    SaveCounter saves(StartDir, "kv.cfg");
    bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    ClickBox(setup, DateBox);
    ClickBox(setup, HourlyRadio);
    ClickMiddle(setup, IntervalEdit);
    TypeText(setup, "7");
    ClickMiddle(setup, CancelButton);
    ASSERT_TRUE(WaitForWindowGone(SetupName));
    EXPECT_EQ(saves.Count(), 0);
    EXPECT_EQ(ReadBytes(ConfigFile()), before);

    // What the bar saves on closing is still the old settings.
    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_EQ(ReadBytes(ConfigFile()), before);
}

TEST_F(Dialogs, BrowsePicksTheChimeFileAndCancelKeepsThePath) {
    WriteBytes(StartDir / "bird.wav", {});
    for (const bool pick : {false, true}) {
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        const std::string setup = OpenSetup(bar);
        ASSERT_FALSE(setup.empty());
        const std::string files = OpenFileOpen(setup);
        ASSERT_FALSE(files.empty());
        if (pick) // the listing's second row, under "../"
            ClickInWindow(files, 40, 74, 2);
        else
            PressKeys(files, "Escape");
        ASSERT_TRUE(WaitForWindowGone(FileOpenName));
        ClickMiddle(setup, OkButton);
        ASSERT_TRUE(WaitForWindowGone(SetupName));
        ClickInWindow(bar, CloseX, ButtonY);
        ASSERT_EQ(Bar->WaitForExit(), 0);
        EXPECT_EQ(Text(ReadBytes(ConfigFile()), WavePathOffset),
                  (StartDir / (pick ? "bird.wav" : "realbird.wav")).string());
    }
}

// Typed at a hand's pace over the directory that the name field starts with, selected: the
// typed path is the choice, though "bells.wav" begins like it and the start directory's listing
// has nothing of it.
TEST_F(Dialogs, PathTypedKeyByKeyInFileOpenIsTheChoice) {
    const std::filesystem::path waves = MakeWavesBeside(StartDir);
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ASSERT_TRUE(PickTypedPathInSetup(bar, (waves / "bell").string()));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    EXPECT_EQ(Text(ReadBytes(ConfigFile()), WavePathOffset), (waves / "bell.wav").string());
}

TEST_F(Dialogs, EscapeClosesSetupWithoutSaving) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    PressKeys(setup, "Escape");
    EXPECT_TRUE(WaitForWindowGone(SetupName));
    EXPECT_TRUE(Bar->Running());
    EXPECT_EQ(saves.Count(), 0);
}

TEST_F(Dialogs, AboutBoxClosesWithEnterAndWithEscape) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    for (const char* key : {"Return", "Escape"}) {
        ClickInWindow(bar, AboutX, ButtonY);
        const std::string about = WaitForWindow(AboutName);
        ASSERT_FALSE(about.empty()) << key;
        PressKeys(about, key);
        EXPECT_TRUE(WaitForWindowGone(AboutName)) << key;
    }
    EXPECT_TRUE(Bar->Running());
    EXPECT_EQ(saves.Count(), 0);
}

} // namespace
} // namespace kronvel::e2e
