// On the test's own Xvfb of 1280 x 1024, without a window manager: File Open fits the screen at
// every scale, and a dialog that its place by the bar would cut opens moved onto the screen.
#include "tests/e2e/screen_fit.h"

namespace kronvel::e2e {
namespace {

constexpr int ScreenW = 1280, ScreenH = 1024;

class ScreenFit : public ScreenFitTest {
  protected:
    ~ScreenFit() override { SetDesktopDpi(0); }

    std::string OpenSetupAt(const std::string& bar, int n) {
        ClickInWindow(bar, SetupX * n, ButtonY * n);
        return WaitForWindow(SetupName);
    }
};

TEST_F(ScreenFit, FileOpenFitsTheScreenAtEveryScale) {
    const struct {
        int Dpi, Bar, FileOpen; // the scales of the bar with Setup and of File Open
    } cases[] = {{96, 1, 1}, {192, 2, 2}, {288, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Dpi) + " dpi");
        SetDesktopDpi(c.Dpi);
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        const std::string setup = OpenSetupAt(bar, c.Bar);
        ASSERT_FALSE(setup.empty());
        ClickInWindow(setup, c.Bar * (2 * BrowseButton.X + BrowseButton.W),
                      c.Bar * (2 * BrowseButton.Y + BrowseButton.H));
        const std::string files = WaitForWindow(FileOpenName);
        ASSERT_FALSE(files.empty());
        const Geometry place = ClientArea(files);
        EXPECT_EQ(place.W, 490 * c.FileOpen);
        EXPECT_EQ(place.H, 380 * c.FileOpen);
        EXPECT_TRUE(WhollyOn(place, ScreenW, ScreenH)) << place.X << ", " << place.Y;
        const Geometry asked = AskedPlace(files);
        EXPECT_TRUE(WhollyOn({asked.X, asked.Y, place.W, place.H}, ScreenW, ScreenH))
            << "asked for " << asked.X << ", " << asked.Y;
        PressKeys(files, "Escape");
        ASSERT_TRUE(WaitForWindowGone(FileOpenName));
        PressKeys(setup, "Escape");
        ASSERT_TRUE(WaitForWindowGone(SetupName));
        ClickInWindow(bar, CloseX * c.Bar, ButtonY * c.Bar);
        ASSERT_EQ(Bar->WaitForExit(), 0);
    }
}

// The bar at 2x partly below the screen's bottom, where its place stays: centred on it, About
// and Setup would reach below it too.
TEST_F(ScreenFit, ADialogThatItsPlaceWouldCutOpensMovedOntoTheScreen) {
    SetDesktopDpi(192);
    const std::string bar = StartBarAt(500, 1000);
    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(PlaceBecomes(bar, {500, 1000, 740, 46})) << "the bar left its stored place";
    const struct {
        const char* Name;
        int ButtonX;
        Geometry Place;
    } dialogs[] = {{"About Kronvel", AboutX, {634, ScreenH - 452, 472, 452}},
                   {"Setup Kronvel", SetupX, {466, ScreenH - 560, 808, 560}}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.Name);
        ClickInWindow(bar, d.ButtonX * 2, ButtonY * 2);
        const std::string dialog = WaitForWindow(d.Name);
        ASSERT_FALSE(dialog.empty());
        const Geometry asked = AskedPlace(dialog);
        EXPECT_EQ(asked.X, d.Place.X);
        EXPECT_EQ(asked.Y, d.Place.Y);
        const Geometry place = ClientArea(dialog);
        EXPECT_TRUE(WhollyOn(place, ScreenW, ScreenH)) << place.X << ", " << place.Y;
        PressKeys(dialog, "Escape");
        ASSERT_TRUE(WaitForWindowGone(d.Name));
    }
}

} // namespace
} // namespace kronvel::e2e
