// The bar and its dialogs on a desktop that scales: Xft.dpi in the X server's resource database
// gives the whole factor N, and everything shows N times as large, crisp, at the same screen place.
#include "tests/e2e/bar_look.h"
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/drag_steps.h"
#include "tests/e2e/screen_scale.h"
#include "tests/platform/contract/line_rows.h"

namespace kronvel::e2e {
namespace {

// The bar N times as large at its first place, once a paint has drawn its top rows, which no
// dialog covers: the border's corners and the panel's dark edge, each N pixels thick.
Picture WaitForScaledBar(int scale) {
    Picture bar;
    WaitUntil(Patience, [&] {
        bar = ReadScreen({4, 4, 370 * scale, 23 * scale});
        return bar.W == 370 * scale && bar.At(0, 0) == Black &&
               bar.At(370 * scale - 1, scale - 1) == Black && bar.At(scale, scale) == LightGrey &&
               bar.At(4 * scale, 2 * scale) == DarkGrey &&
               bar.At(4 * scale - 1, 2 * scale) == LightGrey;
    });
    return bar;
}

// The About box opened with the A button at its place N times as far, as it shows once drawn:
// its face grey at the corner, its banner not. It is closed again.
Picture AboutBox(const std::string& bar, int n) {
    ClickInWindow(bar, AboutX * n, ButtonY * n);
    const std::string about = WaitForWindow(AboutName);
    Picture box;
    WaitUntil(Patience, [&] {
        box = ReadScreen(WindowGeometry(about));
        return box.W == 236 * n && box.H == 226 * n && box.At(2 * n, 2 * n) == LightGrey &&
               box.At(2 * n, 200 * n) != LightGrey;
    });
    PressKeys(about, "Escape");
    WaitForWindowGone(AboutName);
    return box;
}

bool SizeBecomes(const std::string& window, int w, int h) {
    return WaitUntil(Patience, [&] {
        const Geometry now = WindowGeometry(window);
        return now.W == w && now.H == h;
    });
}

class Scale : public BarTest {
  protected:
    ~Scale() override { SetDesktopDpi(0); }

    // A click at a place of the design, N times as far from the window's corner.
    static void ClickScaled(const std::string& window, int x, int y, int scale) {
        ClickInWindow(window, x * scale, y * scale);
    }

    void CloseBar(const std::string& bar, int scale) {
        ClickScaled(bar, CloseX, ButtonY, scale);
        EXPECT_EQ(Bar->WaitForExit(), 0) << Bar->StandardError();
    }
};

struct DesktopSetting {
    int Dpi; // 0: none
    int Factor;
};

TEST_F(Scale, BarIsTheDesignTimesTheWholeFactor) {
    for (const DesktopSetting setting :
         {DesktopSetting{0, 1}, {96, 1}, {120, 1}, {144, 2}, {192, 2}, {288, 3}}) {
        SetDesktopDpi(setting.Dpi);
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty()) << setting.Dpi;
        const Geometry place = WindowGeometry(bar);
        EXPECT_EQ(place.X, 4) << setting.Dpi;
        EXPECT_EQ(place.Y, 4) << setting.Dpi;
        EXPECT_EQ(place.W, 370 * setting.Factor) << setting.Dpi;
        EXPECT_EQ(place.H, 23 * setting.Factor) << setting.Dpi;
        CloseBar(bar, setting.Factor); // the X button at its scaled place
    }
}

// Each pixel of the design an N x N block of its colour, the bar's and the About box's; the line
// N times as tall; the record the bar saves the same in every byte.
TEST_F(Scale, PictureIsTheDesignEnlargedPixelForPixel) {
    const std::string morning = "@2026-05-01 10:14:00";
    std::string bar = StartBar(morning);
    ASSERT_FALSE(bar.empty());
    const Picture design = WaitForDrawnBar({4, 4, 370, 23});
    ASSERT_NO_FATAL_FAILURE(ExpectTheDrawnBar(design));
    const test::LineSpan designRows = test::LineSpanOf(design, 1, LightGrey);
    const Picture designAbout = AboutBox(bar, 1);
    CloseBar(bar, 1);
    const auto designRecord = ReadBytes(ConfigFile());

    for (const DesktopSetting setting : {DesktopSetting{192, 2}, {288, 3}}) {
        const int n = setting.Factor;
        SetDesktopDpi(setting.Dpi);
        bar = StartBar(morning);
        ASSERT_FALSE(bar.empty());
        const Picture enlarged = WaitForScaledBar(n);
        ASSERT_EQ(enlarged.W, 370 * n);
        ASSERT_EQ(enlarged.H, 23 * n);
        EXPECT_EQ(
            PixelsNotEnlarged(enlarged, design, n,
                              [](int x, int y) { return x >= 5 && x <= 304 && y >= 3 && y <= 18; }),
            0);
        const test::LineSpan rows = test::LineSpanOf(enlarged, n, LightGrey);
        const int designHeight = designRows.Last - designRows.First + 1;
        EXPECT_NEAR(rows.Last - rows.First + 1, n * designHeight, n) << n << "x";
        EXPECT_NEAR(rows.First, n * designRows.First, n) << n << "x";
        const Picture about = AboutBox(bar, n);
        ASSERT_EQ(about.W, designAbout.W * n);
        ASSERT_EQ(about.H, designAbout.H * n);
        EXPECT_EQ(PixelsNotEnlarged(about, designAbout, n, [](int, int) { return false; }), 0);
        CloseBar(bar, n);
        EXPECT_EQ(ReadBytes(ConfigFile()), designRecord) << n << "x";
    }
}

// At 2x: the design's button places are panel now, and a press there is the bar's; the buttons
// answer at their own places, twice as far, and the dialogs come twice as large and work with
// mouse and keys.
TEST_F(Scale, ButtonsAndDialogsAnswerAtTwiceTheirPlaces) {
    SetDesktopDpi(192);
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    SaveCounter saves(StartDir, "kv.cfg");
    ClickInWindow(bar, AboutX, ButtonY);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }))
        << "a click on the panel did not reach the bar";

    ClickScaled(bar, AboutX, ButtonY, 2);
    const std::string about = WaitForWindow(AboutName);
    ASSERT_FALSE(about.empty());
    EXPECT_TRUE(SizeBecomes(about, 2 * 236, 2 * 226));
    PressKeys(about, "Return");
    ASSERT_TRUE(WaitForWindowGone(AboutName));

    ClickScaled(bar, SetupX, ButtonY, 2);
    const std::string setup = WaitForWindow(SetupName);
    ASSERT_FALSE(setup.empty());
    EXPECT_TRUE(SizeBecomes(setup, 2 * 404, 2 * 280));
    // The radio button and the field at twice their places; the text and OK from the keys.
    ClickInWindow(setup, 2 * (2 * HourlyRadio.X + 8), 2 * (2 * HourlyRadio.Y + HourlyRadio.H));
    ClickInWindow(setup, 2 * (2 * IntervalEdit.X + IntervalEdit.W),
                  2 * (2 * IntervalEdit.Y + IntervalEdit.H));
    PressKeys(setup, "End shift+Home");
    TypeText(setup, "7");
    PressKeys(setup, "Return");
    ASSERT_TRUE(WaitForWindowGone(SetupName));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 2; }));
    ExpectRecord(ReadBytes(ConfigFile()), {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1}, "7",
                 (StartDir / "realbird.wav").string(), 4, 4);
    CloseBar(bar, 2);
}

// The pointer's way on the screen is the bar's way, and the place saved is the screen's.
TEST_F(Scale, DragMovesTheBarByThePointersScreenWayAndSavesThatPlace) {
    SetDesktopDpi(192);
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    SaveCounter saves(StartDir, "kv.cfg");
    ExpectDragAndReleaseSave(bar, saves, ConfigFile());
    EXPECT_EQ(WindowGeometry(bar).W, 740);
}

// File Open, FLTK's own chooser, and the message box, our own, grow by the factor.
TEST_F(Scale, FileOpenAndTheMessageBoxGrowByTheFactor) {
    Geometry files[2], box[2];
    for (const int n : {1, 2}) {
        SetDesktopDpi(96 * n);
        std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        ClickScaled(bar, SetupX, ButtonY, n);
        const std::string setup = WaitForWindow(SetupName);
        ASSERT_FALSE(setup.empty());
        ClickInWindow(setup, n * (2 * BrowseButton.X + BrowseButton.W),
                      n * (2 * BrowseButton.Y + BrowseButton.H));
        const std::string chooser = WaitForWindow("File Open");
        ASSERT_FALSE(chooser.empty());
        files[n - 1] = WindowGeometry(chooser);
        PressKeys(chooser, "Escape");
        ASSERT_TRUE(WaitForWindowGone("File Open"));
        PressKeys(setup, "Escape");
        ASSERT_TRUE(WaitForWindowGone(SetupName));
        CloseBar(bar, n);

        // A record too short to read stops the program with the box.
        WriteBytes(ConfigFile(), std::vector<uint8_t>(127, 0));
        Bar = std::make_unique<BarProcess>(StartDir);
        const std::string error = WaitForWindow("Error");
        ASSERT_FALSE(error.empty());
        box[n - 1] = WindowGeometry(error);
        PressKeys(error, "Return");
        EXPECT_EQ(Bar->WaitForExit(), 100);
        std::filesystem::remove(ConfigFile());
    }
    EXPECT_EQ(files[1].W, 2 * files[0].W);
    EXPECT_EQ(files[1].H, 2 * files[0].H);
    EXPECT_EQ(box[1].W, 2 * box[0].W);
    EXPECT_EQ(box[1].H, 2 * box[0].H);
}

// The desktop's scale changes under the running bar, with the Setup dialog open: both take the
// new factor at once at their places, and nothing is saved.
TEST_F(Scale, ChangeWhileRunningTakesTheNewFactorInPlace) {
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    SaveCounter saves(StartDir, "kv.cfg");
    ClickInWindow(bar, SetupX, ButtonY);
    const std::string setup = WaitForWindow(SetupName);
    ASSERT_FALSE(setup.empty());
    const Geometry opened = WindowGeometry(setup);
    EXPECT_EQ(opened.W, 404);

    for (const DesktopSetting setting : {DesktopSetting{192, 2}, {0, 1}, {288, 3}}) {
        const int n = setting.Factor;
        SetDesktopDpi(setting.Dpi);
        EXPECT_TRUE(SizeBecomes(bar, 370 * n, 23 * n)) << setting.Dpi;
        EXPECT_TRUE(SizeBecomes(setup, 404 * n, 280 * n)) << setting.Dpi;
        const Geometry barPlace = WindowGeometry(bar), setupPlace = WindowGeometry(setup);
        EXPECT_EQ(barPlace.X, 4);
        EXPECT_EQ(barPlace.Y, 4);
        EXPECT_EQ(setupPlace.X, opened.X);
        EXPECT_EQ(setupPlace.Y, opened.Y);
        const Picture drawn = WaitForScaledBar(n);
        EXPECT_EQ(drawn.At(4 * n, 2 * n), DarkGrey) << setting.Dpi;
    }
    PressKeys(setup, "Escape");
    ASSERT_TRUE(WaitForWindowGone(SetupName));
    EXPECT_EQ(saves.Count(), 0);
    CloseBar(bar, 3);
}

} // namespace
} // namespace kronvel::e2e
