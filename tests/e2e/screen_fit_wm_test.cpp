// Under openbox, on displays of the sizes where the faults showed: a bar wholly on the screen
// stays wholly on it when the desktop's scale grows, a dialog opens with its title bar on the
// screen, and all of File Open grows by the factor.
#include "tests/e2e/screen_fit.h"
#include "tests/e2e/window_frames.h"

#include <optional>

namespace kronvel::e2e {
namespace {

class ScreenFitUnderOpenbox : public ScreenFitTest {
  protected:
    ~ScreenFitUnderOpenbox() override { Bar.reset(); } // while its display is there

    void Desktop(const std::string& screen) {
        desktop.emplace(screen);
        ASSERT_TRUE(desktop->Managed()) << "openbox did not come up";
    }

    std::optional<OpenboxDisplay> desktop;
};

TEST_F(ScreenFitUnderOpenbox, ABarWhollyOnTheScreenKeepsItsNearestCornerAndStaysOnItAtNewScales) {
    ASSERT_NO_FATAL_FAILURE(Desktop("1920x1080x24"));
    std::string bar = StartBarAt(1544, 1004);
    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(PlaceBecomes(bar, {1544, 1004, 370, 23}));
    SetDesktopDpi(192);
    EXPECT_TRUE(PlaceBecomes(bar, {1174, 981, 740, 46})) << "its buttons left the screen";
    SetDesktopDpi(96);
    EXPECT_TRUE(PlaceBecomes(bar, {1544, 1004, 370, 23}));
    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);
    const auto record = ReadBytes(ConfigFile());
    EXPECT_EQ(Word(record, WindowXOffset), 1544);
    EXPECT_EQ(Word(record, WindowYOffset), 1004);

    // A stored place partly off the screen is kept as it stands: its top left corner.
    SetDesktopDpi(0);
    bar = StartBarAt(1700, 1004);
    ASSERT_FALSE(bar.empty());
    SetDesktopDpi(192);
    EXPECT_TRUE(PlaceBecomes(bar, {1700, 1004, 740, 46}));
}

TEST_F(ScreenFitUnderOpenbox, SetupForABarAtY204At2xOpensWithItsTitleBarOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Desktop("1920x1080x24"));
    SetDesktopDpi(192);
    const std::string bar = StartBarAt(404, 204);
    ASSERT_FALSE(bar.empty());
    ClickInWindow(bar, SetupX * 2, ButtonY * 2);
    const std::string setup = WaitForWindow(SetupName);
    ASSERT_FALSE(setup.empty());
    const std::vector<long> sides = FrameOf(setup);
    ASSERT_EQ(sides.size(), 4u);
    const std::vector<int> frame(sides.begin(), sides.end()); // left, right, top, bottom
    ASSERT_GT(frame[2], 0) << "no title bar";
    // Centred on the bar it would stand at (370, -53); it is asked for below the title bar.
    const Geometry asked = AskedPlace(setup);
    EXPECT_EQ(asked.X, 370);
    EXPECT_EQ(asked.Y, frame[2]);
    const Geometry place = ClientArea(setup);
    EXPECT_TRUE(WhollyOn({place.X - frame[0], place.Y - frame[2], place.W + frame[0] + frame[1],
                          place.H + frame[2] + frame[3]},
                         1920, 1080))
        << place.X << ", " << place.Y;
}

// File Open at 2x and 3x is its 1x picture enlarged, each pixel an N x N block: its "Show:"
// drop-down, its path strip and its lines grow with the rest.
TEST_F(ScreenFitUnderOpenbox, AllOfFileOpenGrowsByTheFactor) {
    ASSERT_NO_FATAL_FAILURE(Desktop("1920x1200x24"));
    WriteLevelWave(StartDir / "bell.wav", 12000);
    Picture design;
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(n) + "x");
        SetDesktopDpi(96 * n);
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        ClickInWindow(bar, SetupX * n, ButtonY * n);
        const std::string setup = WaitForWindow(SetupName);
        ASSERT_FALSE(setup.empty());
        ClickInWindow(setup, n * (2 * BrowseButton.X + BrowseButton.W),
                      n * (2 * BrowseButton.Y + BrowseButton.H));
        const std::string files = WaitForWindow(FileOpenName);
        ASSERT_FALSE(files.empty());
        // Drawn once the same picture comes twice.
        Picture picture, before;
        ASSERT_TRUE(WaitUntil(Patience,
                              [&] {
                                  before = picture;
                                  picture = ReadScreen(ClientArea(files));
                                  return picture.W == 490 * n && picture.H == 380 * n &&
                                         picture.Pixels == before.Pixels;
                              }))
            << "File Open is " << picture.W << " x " << picture.H;
        if (n == 1)
            design = picture;
        else
            EXPECT_EQ(PixelsNotEnlarged(picture, design, n, [](int, int) { return false; }), 0);
        PressKeys(files, "Escape");
        ASSERT_TRUE(WaitForWindowGone(FileOpenName));
        PressKeys(setup, "Escape");
        ASSERT_TRUE(WaitForWindowGone(SetupName));
        ClickInWindow(bar, CloseX * n, ButtonY * n);
        ASSERT_EQ(Bar->WaitForExit(), 0);
    }
}

} // namespace
} // namespace kronvel::e2e
