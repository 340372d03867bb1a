/*
 * Checks the pictures in the program's bitmap table pixel by pixel. A bitmap is looked up by its
 * id, parsed by ReadXpm into rows of colour strings, and compared with the colour names below. The
 * button faces are related by id: the normal face is the reference, the focused one must equal it,
 * and the pressed one must keep its letter in the same place. The logo, the banner and the icon
 * are checked by the colours they contain and where these lie.
 */
#include "resources/resources.h"
#include "tests/resources/xpm_picture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kronvel {
namespace {

// Compared as text with the colours of the XPM data, so upper-case hex digits are part of the
// expectation.
const std::string Black = "#000000", White = "#FFFFFF", DarkGrey = "#808080", LightGrey = "#C0C0C0",
                  Red = "#FF0000", Yellow = "#FFFF00", Navy = "#000080";

// Takes the first entry with the id. A missing id records a failure without ending the test and
// returns null.
const char* const* BitmapData(uint16_t id) {
    for (const BitmapResource& bitmap : KronvelResources().Bitmaps)
        if (bitmap.Id == id)
            return bitmap.Xpm;
    ADD_FAILURE() << "no bitmap " << id;
    return nullptr;
}

// A missing id gives the default picture of 0 by 0 pixels.
XpmPicture Bitmap(uint16_t id) {
    const char* const* data = BitmapData(id);
    return data ? ReadXpm(data) : XpmPicture{};
}

// The square is 7 by 7 pixels, both ends included, and centred in a 17 by 17 face, whose middle is
// (8, 8).
bool InLetterSquare(int x, int y) {
    return x >= 5 && x <= 11 && y >= 5 && y <= 11;
}

TEST(Bitmaps, EachHasItsSizeAndAtMostSixteenColours) {
    struct Expected {
        uint16_t Id;
        int Width, Height;
    };
    // Only the first entry names its type: the loop deduces the element type from it, and the bare
    // braces convert to that type.
    for (auto [id, width, height] : {Expected{1610, 17, 17},
                                     {1620, 17, 17},
                                     {1630, 17, 17},
                                     {3610, 17, 17},
                                     {3620, 17, 17},
                                     {3630, 17, 17},
                                     {5610, 17, 17},
                                     {5620, 17, 17},
                                     {5630, 17, 17},
                                     {1400, 32, 32},
                                     {1501, 187, 40}}) {
        SCOPED_TRACE(id);
        XpmPicture picture = Bitmap(id);
        EXPECT_EQ(picture.Width, width);
        EXPECT_EQ(picture.Height, height);
        EXPECT_LE(picture.Colours, 16);
        EXPECT_EQ(int(picture.Pixels.size()), height);
    }
}

// Expects a face of 17 by 17 pixels, so that index 16 is its last row and column.
void ExpectBlackOutline(const XpmPicture& face) {
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(face.At(i, 0), Black) << i;
        EXPECT_EQ(face.At(i, 16), Black) << i;
        EXPECT_EQ(face.At(0, i), Black) << i;
        EXPECT_EQ(face.At(16, i), Black) << i;
    }
}

// The red pixels of a face, which must all lie in the letter's square and reach its four sides.
std::set<std::pair<int, int>> Letter(const XpmPicture& face) {
    std::set<std::pair<int, int>> letter;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            if (face.At(x, y) == Red) {
                // A red pixel outside the square fails here but still joins the set, so later
                // comparisons see the whole letter.
                EXPECT_TRUE(InLetterSquare(x, y)) << x << ", " << y;
                letter.insert({x, y});
            }
    auto reaches = [&](auto onSide) {
        for (auto [x, y] : letter)
            if (onSide(x, y))
                return true;
        return false;
    };
    // Touching columns 5 and 11 and rows 5 and 11 makes the letter fill the square's full width
    // and height.
    EXPECT_TRUE(reaches([](int x, int) { return x == 5; }));
    EXPECT_TRUE(reaches([](int x, int) { return x == 11; }));
    EXPECT_TRUE(reaches([](int, int y) { return y == 5; }));
    EXPECT_TRUE(reaches([](int, int y) { return y == 11; }));
    return letter;
}

TEST(Bitmaps, NormalAndFocusedFacesAreRaisedWithARedLetter) {
    for (uint16_t id : {1610, 1620, 1630}) {
        SCOPED_TRACE(id);
        XpmPicture face = Bitmap(id);
        // The focused face's id is the normal one plus 4000, so 1610 is compared with 5610.
        EXPECT_EQ(Bitmap(id + 4000).Pixels, face.Pixels) << "focused differs from normal";
        ExpectBlackOutline(face);
        // Away from the corners, where the diagonal divides the two edges.
        for (int along = 3; along <= 13; ++along)
            for (int depth : {1, 2}) {
                // The raised edge is two pixels deep: white at the top and left, dark grey at the
                // bottom and right. With along 3 and depth 2, (3, 2) and (2, 3) are white, (3, 14)
                // and (14, 3) dark grey.
                EXPECT_EQ(face.At(along, depth), White) << along << ", " << depth;
                EXPECT_EQ(face.At(depth, along), White) << depth << ", " << along;
                EXPECT_EQ(face.At(along, 16 - depth), DarkGrey) << along << ", " << 16 - depth;
                EXPECT_EQ(face.At(16 - depth, along), DarkGrey) << 16 - depth << ", " << along;
            }
        for (int y = 3; y <= 13; ++y)
            for (int x = 3; x <= 13; ++x)
                if (!InLetterSquare(x, y) || face.At(x, y) != Red) {
                    EXPECT_EQ(face.At(x, y), LightGrey) << x << ", " << y;
                }
        EXPECT_FALSE(Letter(face).empty());
    }
}

TEST(Bitmaps, PressedFacesAreSunkenWithTheLetterOverItsShadow) {
    for (uint16_t id : {3610, 3620, 3630}) {
        SCOPED_TRACE(id);
        XpmPicture pressed = Bitmap(id);
        ExpectBlackOutline(pressed);
        // The sunken edge is one pixel deep and only at the top and left, unlike the two-pixel
        // edges of the raised face.
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(pressed.At(i, 1), DarkGrey) << i;
            EXPECT_EQ(pressed.At(1, i), DarkGrey) << i;
        }
        // Pressed id 3610 belongs to normal face 1610, whose letter is the reference for position
        // and shadow.
        const auto letter = Letter(Bitmap(id - 2000));
        EXPECT_EQ(Letter(pressed), letter) << "the letter moved";
        for (int y = 2; y <= 15; ++y)
            for (int x = 2; x <= 15; ++x) {
                if (letter.contains({x, y}))
                    continue;
                // The shadow is the letter moved two pixels right and down: (13, 13) is dark grey
                // when (11, 11) is red. Where letter and shadow overlap the letter wins, which is
                // why its pixels are skipped above.
                bool shadow = letter.contains({x - 2, y - 2});
                EXPECT_EQ(pressed.At(x, y), shadow ? DarkGrey : LightGrey) << x << ", " << y;
            }
    }
}

TEST(Bitmaps, LogoIsYellowAndABarOnBlack) {
    XpmPicture logo = Bitmap(1400);
    std::set<std::string> colours;
    for (const auto& row : logo.Pixels)
        colours.insert(row.begin(), row.end());
    // These four must occur; other colours are allowed.
    for (const std::string& colour : {Black, Yellow, LightGrey, Red})
        EXPECT_TRUE(colours.contains(colour)) << colour;
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(logo.At(x, y), Black);
}

TEST(Bitmaps, BannerNameIsYellowWithAShadowAtTheLeftOfDarkBlue) {
    XpmPicture banner = Bitmap(1501);
    // The starting values lie outside the picture, so a banner without yellow leaves firstYellow
    // at its width and fails the check against 20.
    int firstYellow = banner.Width, lastYellow = -1, shadow = 0;
    for (int y = 0; y < banner.Height; ++y)
        for (int x = 0; x < banner.Width; ++x) {
            const std::string& colour = banner.At(x, y);
            if (colour == Yellow) {
                firstYellow = std::min(firstYellow, x);
                lastYellow = std::max(lastYellow, x);
            }
            shadow += colour == Black;
            // The outermost pixels must be navy, which keeps both name and shadow off the border.
            if (x == 0 || y == 0 || x == banner.Width - 1 || y == banner.Height - 1) {
                EXPECT_EQ(colour, Navy) << x << ", " << y;
            }
        }
    EXPECT_LT(firstYellow, 20);
    // For a width of 187 the limit is 140, in whole numbers.
    EXPECT_LT(lastYellow, banner.Width * 3 / 4);
    EXPECT_GT(shadow, 0);
}

TEST(Bitmaps, IconIsTheLogosPicture) {
    uint16_t icon = KronvelResources().IconBitmap;
    // Ends the test here if no icon is set, before 0 is looked up as a bitmap id.
    ASSERT_NE(icon, 0);
    EXPECT_EQ(Bitmap(icon).Pixels, Bitmap(1400).Pixels);
}

} // namespace
} // namespace kronvel
