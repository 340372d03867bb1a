// The bar and its dialogs under a real window manager: openbox, on a display of its own.
#include "tests/e2e/first_run_record.h"
#include "tests/e2e/window_frames.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace kronvel::e2e {
namespace {

const std::string SetupName = "Setup Kronvel";

class UnderOpenbox : public FirstRunTest {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no bar starts on a display
    // without its window manager.
    void SetUp() override { ASSERT_TRUE(desktop.Managed()) << "openbox did not come up"; }
    ~UnderOpenbox() override { Bar.reset(); } // while its display is there

    // Callers check the result for empty, which means that no Setup window came up.
    std::string OpenSetup(const std::string& bar) {
        ClickInWindow(bar, SetupX, ButtonY);
        return WaitForWindow(SetupName);
    }

    // Destroyed before the base class's members, Bar among them, so the destructor has to reset
    // Bar first.
    OpenboxDisplay desktop;
};

TEST_F(UnderOpenbox, BarIsUndecoratedAtItsStoredPlaceAndADragSavesWhereItIsLeft) {
    std::vector<uint8_t> record;
    ASSERT_NO_FATAL_FAILURE(RecordOfAFirstRun(record));
    SetWord(record, WindowXOffset, 300); // (300, 200) as an earlier run left it
    SetWord(record, WindowYOffset, 200);
    WriteBytes(ConfigFile(), record);

    // Counting starts after the test's own write of the file, so the one save expected below is
    // the bar's.
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const Geometry stored = WindowGeometry(bar);
    EXPECT_EQ(stored.X, 300);
    EXPECT_EQ(stored.Y, 200);
    EXPECT_EQ(stored.W, 370);
    EXPECT_EQ(stored.H, 23);
    EXPECT_EQ(FrameOf(bar), (std::vector<long>{0, 0, 0, 0}));

    // Pressed at (400, 210), moved to (600, 360): a shift of (200, 150), which takes the bar from
    // (300, 200) to (500, 350). The button is still down while the place is checked, so the bar
    // has to move during the drag.
    PressAndMove(300 + 100, 200 + 10, 300 + 100 + 200, 200 + 10 + 150);
    EXPECT_TRUE(WaitUntil(Patience, [&] {
        const Geometry moved = WindowGeometry(bar);
        return moved.X == 500 && moved.Y == 350;
    })) << "the bar does not follow the pointer";
    ReleaseButton();
    // The file is read only after the save is seen; earlier it could still hold the old place.
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    record = ReadBytes(ConfigFile());
    EXPECT_EQ(Word(record, WindowXOffset), 500);
    EXPECT_EQ(Word(record, WindowYOffset), 350);
}

TEST_F(UnderOpenbox, SetupIsAFramedDialogTransientForTheBarThatMinimizingDoesNotHide) {
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());

    const std::vector<long> frame = FrameOf(setup);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_GT(frame[2], 0) << "no title bar";
    const std::vector<long> owner = PropertyWords(setup, "WM_TRANSIENT_FOR");
    // The window's id is decimal text, which stoul reads in base 10; the property holds it as a
    // number.
    EXPECT_EQ(owner, std::vector<long>{long(std::stoul(bar))});
    EXPECT_EQ(PropertyAtoms(setup, "_NET_WM_WINDOW_TYPE"),
              std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
    // The Motif hints name the functions one by one, and minimize (8) and maximize (16) not.
    const std::vector<long> motif = PropertyWords(setup, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 2u);
    EXPECT_TRUE(motif[0] & 1) << testing::PrintToString(motif);
    // Bit 1 means "all functions except those named", which would turn the list round, so it must
    // be clear too. Move and close alone are 4 + 32 = 36, and 36 & 25 is 0.
    EXPECT_EQ(motif[1] & (1 | 8 | 16), 0) << testing::PrintToString(motif);
    const std::vector<std::string> actions = PropertyAtoms(setup, "_NET_WM_ALLOWED_ACTIONS");
    const std::string named = testing::PrintToString(actions);
    EXPECT_NE(named.find("_NET_WM_ACTION_MOVE"), std::string::npos) << named;
    // The bare word matches both the horizontal and the vertical maximize action.
    EXPECT_EQ(named.find("MAXIMIZE"), std::string::npos) << named;
    EXPECT_EQ(named.find("RESIZE"), std::string::npos) << named;

    // openbox offers every dialog the minimize button; pressed, it gives the dialog back at once
    // instead of leaving the bar locked behind nothing.
    Minimize(setup);
    // A fixed pause, since both windows were visible before: polling for them could succeed before
    // the minimize took effect.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(WindowVisible(SetupName));
    EXPECT_TRUE(WindowVisible(BarName));

    PressKeys(setup, "Escape");
    EXPECT_TRUE(WaitForWindowGone(SetupName));
    EXPECT_TRUE(Bar->Running());
}

TEST_F(UnderOpenbox, CloseWhileSetupIsOpenEndsItThenSavesOnceAndEndsWithCodeZero) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ASSERT_FALSE(OpenSetup(bar).empty());
    AskWindowManagerToClose(bar);
    EXPECT_TRUE(WaitForWindowGone(SetupName));
    EXPECT_EQ(Bar->WaitForExit(), 0);
    // Read after the exit, so a second save on the way out would count as well.
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_EQ(ReadBytes(ConfigFile()).size(), 128u);
}

} // namespace
} // namespace kronvel::e2e
