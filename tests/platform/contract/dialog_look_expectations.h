#pragma once
// How the two real dialogs look on every system, read from a picture of the dialog's face:
// `shot.At(x, y)` is the colour of a pixel as 0xRRGGBB.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

namespace kronvel::test {

inline constexpr uint32_t Face = 0xC0C0C0;
inline constexpr uint32_t Shadow = 0x808080;
inline constexpr uint32_t Light = 0xFFFFFF;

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
    EXPECT_EQ(shot.At(204, 156), 0xFFFFFFu);
}

// The About box frames its texts above the banner and OK.
void ExpectAboutLook(const auto& shot) {
    EXPECT_EQ(shot.At(100, 14), Shadow);
    EXPECT_EQ(shot.At(100, 15), Light);
    // The banner's dark blue ground at the bottom left.
    const uint32_t banner = shot.At(2, 188);
    EXPECT_GT(banner & 0xFF, banner >> 16) << std::hex << banner;
    EXPECT_NE(shot.At(200, 210), 0xFFFFFFu);
}

} // namespace kronvel::test
