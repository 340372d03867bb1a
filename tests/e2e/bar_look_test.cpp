// The bar's own pixels on the screen: border, sunken panel, class background, buttons.
#include "tests/e2e/bar_fixture.h"

#include <optional>

namespace kronvel::e2e {
namespace {

constexpr Pixel Black{0, 0, 0}, DarkGrey{100, 100, 100}, White{255, 255, 255},
    LightGrey{192, 192, 192}, Red{255, 0, 0};

bool InButton(int x, int y) {
    if (y < 2 || y > 18)
        return false;
    for (const int left : {309, 329, 349})
        if (x >= left && x <= left + 16)
            return true;
    return false;
}

bool InText(int x, int y) {
    return x >= 5 && x <= 304 && y >= 3 && y <= 18;
}

// Every pixel of the bar outside the buttons and the text.
std::optional<Pixel> Expected(int x, int y) {
    if (x == 0 || x == 369 || y == 0 || y == 22)
        return Black;
    if (InButton(x, y) || InText(x, y))
        return std::nullopt;
    if (x == 4 && y >= 3 && y <= 20)
        return DarkGrey;
    if (y == 2 && x >= 4 && x <= 305)
        return DarkGrey;
    if (x == 306 && y >= 2 && y <= 19)
        return White;
    if (y == 20 && x >= 5 && x <= 306)
        return White;
    return LightGrey;
}

class BarLook : public BarTest {};

TEST_F(BarLook, PixelsMatchTheDrawingOutsideTheText) {
    ASSERT_FALSE(StartBar().empty());
    Image bar;
    // The first paint follows the show; wait until the border is there.
    ASSERT_TRUE(WaitUntil(Patience, [&] {
        bar = Screenshot({4, 4, 370, 23});
        return bar.W == 370 && bar.At(0, 0) == Black && bar.At(369, 22) == Black &&
               bar.At(4, 20) == DarkGrey;
    }));
    int wrong = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 370; ++x) {
            const auto expected = Expected(x, y);
            if (expected && bar.At(x, y) != *expected && ++wrong <= 10)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(bar.At(x, y).R)
                              << "," << int(bar.At(x, y).G) << "," << int(bar.At(x, y).B);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(bar.At(306, 2), White);

    bool text = false;
    for (int y = 3; y <= 18; ++y)
        for (int x = 5; x <= 304; ++x)
            text = text || bar.At(x, y) != LightGrey;
    EXPECT_TRUE(text) << "no status line in the panel";

    for (const int left : {309, 329, 349}) {
        bool letter = false;
        for (int y = 7; y <= 13; ++y)
            for (int x = left + 5; x <= left + 11; ++x)
                letter = letter || bar.At(x, y) == Red;
        EXPECT_TRUE(letter) << "no red letter on the button at x " << left;
    }
}

} // namespace
} // namespace kronvel::e2e
