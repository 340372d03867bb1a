// Starting the bar, and the two ways of closing it.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/dialog_places.h"

#include <functional>

namespace kronvel::e2e {
namespace {

class LifeCycle : public BarTest {};

TEST_F(LifeCycle, FirstStartShowsTheBarAtItsDefaultPlaceAndWritesNothing) {
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const Geometry geometry = WindowGeometry(bar);
    EXPECT_EQ(geometry.X, 4);
    EXPECT_EQ(geometry.Y, 4);
    EXPECT_EQ(geometry.W, 370);
    EXPECT_EQ(geometry.H, 23);
    // Some black text in the panel: the status line shows.
    EXPECT_TRUE(WaitUntil(Patience, [] {
        // The area starts at (12, 7) on the screen. All three channels must be below 64, so dark
        // grey passes and a strong colour does not. It is polled because the text may be painted
        // after the window appears.
        const Picture panel = ReadScreen({4 + 8, 4 + 3, 100, 16});
        for (const Rgb& pixel : panel.Pixels)
            if (pixel.R < 64 && pixel.G < 64 && pixel.B < 64)
                return true;
        return false;
    }));
    // Checked after the text has appeared, so that a write made during the start would be noticed.
    EXPECT_FALSE(std::filesystem::exists(ConfigFile()));
}

TEST_F(LifeCycle, CloseButtonSavesOnceAndEndsWithCodeZero) {
    // Created before the bar starts, so the single save expected below covers the start as well as
    // the close.
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ClickInWindow(bar, CloseX, ButtonY);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    // The process has ended, so its file events are already queued and one reading is enough
    // without waiting.
    EXPECT_EQ(saves.Count(), 1);
    ExpectDefaultRecord(ReadBytes(ConfigFile()), (StartDir / "realbird.wav").string());
    EXPECT_TRUE(WaitForWindowGone(BarName));
}

TEST_F(LifeCycle, CloseRequestSavesOnceAndEndsWithCodeZero) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    SendCloseRequest(bar);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(saves.Count(), 1);
    ExpectDefaultRecord(ReadBytes(ConfigFile()), (StartDir / "realbird.wav").string());
}

TEST_F(LifeCycle, SecondBarRunsBesideTheFirstWithSettingsOfItsOwn) {
    ASSERT_FALSE(StartBar().empty());
    // BarProcess puts stderr.txt and the audio file in the parent of the start directory. The
    // extra level keeps the second bar from overwriting the first one's.
    const std::filesystem::path otherDir = Dir.Path() / "second" / "start";
    std::filesystem::create_directories(otherDir);
    BarProcess second(otherDir);
    ASSERT_TRUE(WaitUntil(Patience, [] { return VisibleWindows(BarName).size() == 2; }));

    // Both stand at (4, 4); each click closes the one on top.
    for (std::size_t left : {1u, 0u}) {
        ClickInWindow(VisibleWindows(BarName).front(), CloseX, ButtonY);
        // Waiting for the count to drop, 2 to 1 and then 1 to 0, keeps the next click from landing
        // on a window that is still closing.
        ASSERT_TRUE(WaitUntil(Patience, [&] { return VisibleWindows(BarName).size() == left; }));
    }
    EXPECT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(second.WaitForExit(), 0);
    ExpectDefaultRecord(ReadBytes(ConfigFile()), (StartDir / "realbird.wav").string());
    // Each record names the sound in its own start directory, which shows that the bars did not
    // share settings.
    ExpectDefaultRecord(ReadBytes(otherDir / "kv.cfg"), (otherDir / "realbird.wav").string());
}

// What is open when the close request comes, opened from the bar; false when it did not open.
struct OpenWhenClosing {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* Name;
    std::function<bool(const std::string& bar)> Open;
};

// With the Date box cleared, which the close must not take.
std::string OpenSetupAndClearDate(const std::string& bar) {
    // An empty name means Setup did not open; it is passed on for the caller to test.
    const std::string setup = OpenSetup(bar);
    if (!setup.empty())
        ClickBox(setup, DateBox);
    return setup;
}

// TEST_P needs a fixture with a parameter, while the plain tests above use LifeCycle without one,
// hence a class of its own.
class CloseDuring : public LifeCycle, public testing::WithParamInterface<OpenWhenClosing> {};

// The dialog ends as Cancel would and the drag ends unfinished; the bar then closes as ever.
TEST_P(CloseDuring, CloseRequestEndsItThenSavesOnceAndEndsWithCodeZero) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ASSERT_TRUE(GetParam().Open(bar));
    SendCloseRequest(bar);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    // The Drag case leaves the button held, which would carry over to the next test on this
    // display. It is released after the exit, so the bar cannot take it as the end of the drag and
    // save.
    ReleaseButton();
    EXPECT_EQ(saves.Count(), 1);
    // The defaults are expected even though the Date box was cleared or the bar had been moved to
    // x 234.
    ExpectDefaultRecord(ReadBytes(ConfigFile()), (StartDir / "realbird.wav").string());
}

INSTANTIATE_TEST_SUITE_P(
    LifeCycle, CloseDuring,
    testing::Values(OpenWhenClosing{"Setup",
                                    [](const std::string& bar) {
                                        return !OpenSetupAndClearDate(bar).empty();
                                    }},
                    OpenWhenClosing{"About",
                                    [](const std::string& bar) {
                                        ClickInWindow(bar, AboutX, ButtonY);
                                        return !WaitForWindow("About Kronvel").empty();
                                    }},
                    OpenWhenClosing{"FileOpenOverSetup",
                                    [](const std::string& bar) {
                                        const std::string setup = OpenSetupAndClearDate(bar);
                                        ClickMiddle(setup, BrowseButton);
                                        return !setup.empty() &&
                                               !WaitForWindow("File Open").empty();
                                    }},
                    OpenWhenClosing{"Drag",
                                    [](const std::string& bar) {
                                        // From (104, 14) to (334, 189) is 230 right, which takes
                                        // the bar from x 4 to 234. The button stays down when this
                                        // returns, so the close request arrives in mid-drag.
                                        PressAndMove(4 + 100, 4 + 10, 4 + 330, 4 + 185);
                                        return WaitUntil(
                                            Patience, [&] { return WindowGeometry(bar).X == 234; });
                                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kronvel::e2e
