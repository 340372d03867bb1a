// kronvel.exe on a Wine desktop of 192 dots per inch, where Wine gives its windows that DPI
// (GetDpiForWindow) but never sends WM_DPICHANGED: the bar and its dialogs twice as large,
// dragged and saved in screen pixels, driven with the mouse at the doubled places and with keys.
#include "tests/e2e/bar_look.h"
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/drag_steps.h"
#include "tests/e2e/win32/windows_bar.h"
#include "tests/platform/contract/line_rows.h"

#include <iostream>

namespace kronvel::e2e {
namespace {

constexpr int N = 2;
const std::string Morning = "@2026-05-01 10:14:00";

class WindowsAtTwice : public WindowsBarTest {
  protected:
    int DotsPerInch() const override { return 192; }
};

// Whether each of the three buttons shows its red letter, at the scale N.
bool LettersShow(const Picture& bar, int n) {
    for (const int left : {309, 329, 349}) {
        bool letter = false;
        for (int y = 7 * n; y <= 13 * n; ++y)
            for (int x = (left + 5) * n; x <= (left + 11) * n; ++x)
                letter = letter || bar.At(x, y) == Red;
        if (!letter)
            return false;
    }
    return true;
}

// The bar at (4, 4), once its first paint has drawn the border and the buttons at that scale.
Picture DrawnBar(const std::string& bar, int n) {
    Picture shot;
    WaitUntil(Patience, [&] {
        const Geometry place = WindowGeometry(bar);
        shot = ReadScreen(place);
        return place.X == 4 && place.Y == 4 && shot.W == 370 * n && shot.H == 23 * n &&
               shot.At(0, 0) == Black && shot.At(shot.W - 1, shot.H - 1) == Black &&
               shot.At(4 * n, 20 * n) == DarkGrey && LettersShow(shot, n);
    });
    return shot;
}

// The Setup dialog, opened with the C button at its doubled place.
std::string OpenSetupAt(const std::string& bar) {
    ClickInWindow(bar, N * SetupX, N * ButtonY);
    return WaitForWindow(SetupName);
}

TEST_F(WindowsAtTwice, TheBarIsTheSingleBarInTwoByTwoBlocksWithALineTwiceAsTall) {
    // The same bar at 96 dots per inch first, at the same time of day.
    ASSERT_FALSE(StartBar(WindowsBuild({}, 96), Morning).empty());
    const Picture single = DrawnBar(WaitForWindow(BarName), 1);
    ExpectTheDrawnBar(single);
    ClickInWindow(WaitForWindow(BarName), CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);

    const std::string bar = StartBar(Morning);
    ASSERT_FALSE(bar.empty());
    const Picture twice = DrawnBar(bar, N);
    ASSERT_EQ(twice.W, 740);
    ASSERT_EQ(twice.H, 46);
    int wrong = 0;
    for (int y = 0; y < twice.H; ++y)
        for (int x = 0; x < twice.W; ++x) {
            const bool inLine = x >= 5 * N && x < 305 * N && y >= 3 * N && y < 19 * N;
            if (!inLine && twice.At(x, y) != single.At(x / N, y / N) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(wrong, 0);
    const int rows = test::LineRows(single, 1, LightGrey);
    EXPECT_GT(rows, 5);
    EXPECT_GE(test::LineRows(twice, N, LightGrey), 2 * rows - 3)
        << rows << " rows at 96 dots per inch";
    EXPECT_LE(test::LineRows(twice, N, LightGrey), 2 * rows + 3)
        << rows << " rows at 96 dots per inch";
}

// A drag moves the bar by the pointer's own distance and saves its screen place. The A button's
// place at 96 dots per inch is the panel's now: a click there is the bar's and saves too. The X
// button at its doubled place ends the bar, which saves that place again.
TEST_F(WindowsAtTwice, ADragSavesTheScreenPlaceAndTheButtonsAreAtTheirDoubledPlaces) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    DrawnBar(bar, N);
    ExpectDragAndReleaseSave(bar, saves, ConfigFile());
    ClickInWindow(bar, AboutX, ButtonY);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 2; }));
    EXPECT_FALSE(WindowVisible(AboutName));
    ClickInWindow(bar, N * CloseX, N * ButtonY);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(saves.Count(), 3);
    const auto record = ReadBytes(ConfigFile());
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(Word(record, WindowXOffset), 234);
    EXPECT_EQ(Word(record, WindowYOffset), 179);
}

// Setup and About open from their buttons' doubled places at twice their size; the keyboard
// works in them as at 96 dots per inch, and so does the File Open dialog, which Wine enlarges
// itself.
TEST_F(WindowsAtTwice, SetupAndAboutAreTwiceAsLargeAndWorkWithKeys) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    DrawnBar(bar, N);

    const std::string setup = OpenSetupAt(bar);
    ASSERT_FALSE(setup.empty());
    const Geometry place = WindowGeometry(setup);
    EXPECT_EQ(place.W, N * 404);
    EXPECT_EQ(place.H, N * 280);
    ClickInWindow(setup, N * (2 * BrowseButton.X + BrowseButton.W),
                  N * (2 * BrowseButton.Y + BrowseButton.H));
    const std::string fileOpen = WaitForWindow("File Open");
    ASSERT_FALSE(fileOpen.empty()) << "the Browse button at its doubled place";
    std::cout << "File Open at 192 dots per inch: " << WindowGeometry(fileOpen).W << " x "
              << WindowGeometry(fileOpen).H << "\n";
    PressKeys(fileOpen, "Escape");
    ASSERT_TRUE(WaitForWindowGone("File Open"));
    PressKeys(setup, "Escape");
    ASSERT_TRUE(WaitForWindowGone(SetupName));

    // From OK, the first tab stop, two Tabs lead to the Date box; Space clears it, Enter is OK.
    const std::string again = OpenSetupAt(bar);
    ASSERT_FALSE(again.empty());
    PressKeys(again, "Tab Tab space Return");
    ASSERT_TRUE(WaitForWindowGone(SetupName));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    EXPECT_EQ(Word(ReadBytes(ConfigFile()), 0), 0) << "the Date box cleared";
    EXPECT_EQ(Word(ReadBytes(ConfigFile()), 2), 1) << "the Month box as it was";

    ClickInWindow(bar, N * AboutX, N * ButtonY);
    const std::string about = WaitForWindow(AboutName);
    ASSERT_FALSE(about.empty());
    const Geometry box = WindowGeometry(about);
    EXPECT_EQ(box.W, N * 236);
    EXPECT_EQ(box.H, N * 226);
    PressKeys(about, "Return");
    EXPECT_TRUE(WaitForWindowGone(AboutName));
    EXPECT_EQ(saves.Count(), 1);
}

} // namespace
} // namespace kronvel::e2e
