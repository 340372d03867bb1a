#pragma once
// What the bar's own pixels on the screen must be: border, sunken panel, class background and the
// buttons' red letters; the text of the line is only looked for.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace kronvel::e2e {

inline constexpr Rgb Black{0, 0, 0}, DarkGrey{100, 100, 100}, White{255, 255, 255},
    LightGrey{192, 192, 192}, Red{255, 0, 0};

// Every pixel of the bar outside the buttons and the text, by its place in the bar.
inline std::optional<Rgb> ExpectedBarPixel(int x, int y) {
    const bool inButton =
        y >= 2 && y <= 18 &&
        ((x >= 309 && x <= 325) || (x >= 329 && x <= 345) || (x >= 349 && x <= 365));
    const bool inText = x >= 5 && x <= 304 && y >= 3 && y <= 18;
    if (x == 0 || x == 369 || y == 0 || y == 22)
        return Black;
    if (inButton || inText)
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

// Whether the panel of the bar at its first place, (4, 4), shows any of the line.
inline bool PanelHasText() {
    const Picture panel = ReadScreen({4 + 5, 4 + 3, 300, 16});
    for (const Rgb& pixel : panel.Pixels)
        if (pixel != LightGrey)
            return true;
    return false;
}

// The bar at `place` once its first paint, which follows the show, has drawn the border.
inline Picture WaitForDrawnBar(const Geometry& place) {
    Picture bar;
    WaitUntil(Patience, [&] {
        bar = ReadScreen(place);
        return bar.W == 370 && bar.At(0, 0) == Black && bar.At(369, 22) == Black &&
               bar.At(4, 20) == DarkGrey;
    });
    return bar;
}

inline void ExpectTheDrawnBar(const Picture& bar) {
    ASSERT_EQ(bar.W, 370);
    ASSERT_EQ(bar.H, 23);
    int wrong = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 370; ++x) {
            const auto expected = ExpectedBarPixel(x, y);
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

} // namespace kronvel::e2e
