/*
 * Regrown is checked for where a window goes when its size changes, MovedInto for how far a window
 * shifts to fit an area, and WhollyIn for what counts as inside. Rectangles are X, Y, width,
 * height, so the right edge is X plus width. All expected places are exact.
 */
#include "platform/screen_place.h"

#include <gtest/gtest.h>

namespace kronvel {
namespace {

constexpr ScreenRect Screen{0, 0, 1920, 1080};

// Each axis picks its nearer edge on its own. In the first case the right edge is at 1544 + 370 =
// 1914 and the bottom at 1027; keeping both gives 1914 - 740 = 1174 and 1027 - 46 = 981.
TEST(ScreenPlace, AWindowWhollyOnTheScreenKeepsTheCornerNearestToItsEdgesAndStaysOnIt) {
    const struct {
        const char* Where;
        ScreenRect Before;
        int W, H;
        ScreenRect After;
    } cases[] = {
        // The bar at the bottom right at 1x, then at 2x, and back.
        {"bottom right", {1544, 1004, 370, 23}, 740, 46, {1174, 981, 740, 46}},
        {"bottom right, smaller", {1174, 981, 740, 46}, 370, 23, {1544, 1004, 370, 23}},
        {"top left", {4, 4, 370, 23}, 740, 46, {4, 4, 740, 46}},
        {"top right", {1500, 10, 370, 23}, 740, 46, {1130, 10, 740, 46}},
        {"bottom left", {30, 1000, 370, 23}, 1110, 69, {30, 954, 1110, 69}},
        // Nearer the right edge but too wide to keep that corner: as far on as it fits.
        {"middle, grown past the left", {1000, 500, 370, 23}, 1480, 46, {0, 500, 1480, 46}},
        {"larger than the screen", {100, 100, 370, 23}, 2000, 1200, {0, 0, 2000, 1200}},
        {"touching the edges", {0, 1057, 370, 23}, 740, 46, {0, 1034, 740, 46}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Regrown(c.Before, c.W, c.H, Screen), c.After) << c.Where;
}

TEST(ScreenPlace, AWindowNotWhollyOnTheScreenKeepsItsTopLeftCorner) {
    for (const ScreenRect before : {ScreenRect{-100, 5000, 370, 23}, ScreenRect{1700, 500, 370, 23},
                                    ScreenRect{10, -5, 370, 23}})
        EXPECT_EQ(Regrown(before, 740, 46, Screen), (ScreenRect{before.X, before.Y, 740, 46}));
}

TEST(ScreenPlace, MovedIntoAnAreaAsLittleAsItTakesTopLeftFirst) {
    const ScreenRect work{0, 30, 1280, 994};
    EXPECT_EQ(MovedInto({370, -53, 808, 560}, work), (ScreenRect{370, 30, 808, 560}));
    // Pulled back by the far edges: 1280 - 808 = 472 and 30 + 994 - 560 = 464.
    EXPECT_EQ(MovedInto({900, 700, 808, 560}, work), (ScreenRect{472, 464, 808, 560}));
    EXPECT_EQ(MovedInto({100, 100, 808, 560}, work), (ScreenRect{100, 100, 808, 560}));
    // Too large both ways, so the top left wins and the rest hangs over.
    EXPECT_EQ(MovedInto({-50, 2000, 1470, 1140}, work), (ScreenRect{0, 30, 1470, 1140}));
    EXPECT_TRUE(WhollyIn({0, 30, 1280, 994}, work));
    EXPECT_FALSE(WhollyIn({0, 29, 10, 10}, work));
}

} // namespace
} // namespace kronvel
