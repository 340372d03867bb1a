#pragma once
// How the two real dialogs look on every system, read from a picture of the dialog's face:
// `shot.At(x, y)` is the colour of a pixel.
#include "tests/support/picture.h"

#include <gtest/gtest.h>

namespace kronvel::test {

inline constexpr Rgb Face{0xC0, 0xC0, 0xC0};
inline constexpr Rgb Shadow{0x80, 0x80, 0x80};
inline constexpr Rgb Light{0xFF, 0xFF, 0xFF};
inline constexpr Rgb FieldWhite{0xFF, 0xFF, 0xFF};

// The Setup dialog reads as two groups over the button row.
void ExpectSetupLook(const auto& shot) {
    EXPECT_EQ(shot.At(3, 3), Face);
    // "Show Item" from x 14, "Play Wave (or Beep)" up to x 393, engraved.
    EXPECT_EQ(shot.At(14, 120), Shadow);
    EXPECT_EQ(shot.At(15, 120), Light);
    EXPECT_EQ(shot.At(392, 100), Shadow);
    EXPECT_EQ(shot.At(393, 100), Light);
    // The divider above the button row, and the one between the logo and the buttons.
    EXPECT_EQ(shot.At(200, 232), Shadow);
    EXPECT_EQ(shot.At(200, 233), Light);
    EXPECT_EQ(shot.At(65, 260), Shadow);
    EXPECT_EQ(shot.At(66, 260), Light);
    // The wave path field, white, right of the Browse button.
    EXPECT_EQ(shot.At(204, 156), FieldWhite);
}

// The About box frames its texts above the banner and OK.
void ExpectAboutLook(const auto& shot) {
    EXPECT_EQ(shot.At(100, 14), Shadow);
    EXPECT_EQ(shot.At(100, 15), Light);
    // The banner's dark blue ground at the bottom left.
    const Rgb banner = shot.At(2, 188);
    EXPECT_GT(banner.B, banner.R) << banner;
    EXPECT_NE(shot.At(200, 210), FieldWhite);
}

} // namespace kronvel::test
