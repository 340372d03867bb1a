// The two real dialogs on the screen: their size and where their decorations and pictures land,
// read back from the X server. The pictures stay in the build directory for a look by eye.
#include "platform/dialog.h"
#include "platform/resources.h"
#include "resources/resources.h"
#include "tests/platform/dialog_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace kronvel {
namespace {

using test::Picture;

constexpr uint32_t Face = 0xC0C0C0;
constexpr uint32_t Shadow = 0x808080;
constexpr uint32_t Light = 0xFFFFFF;

class DialogLook : public testing::Test {
  protected:
    static void SetUpTestSuite() { UseResources(KronvelResources()); }

    // Runs the dialog until its picture is taken, then closes it with Escape.
    static std::optional<Picture> Shot(const char* resource, const std::string& caption) {
        std::optional<Picture> picture;
        Dialog dialog(nullptr, resource);
        test::Driver user([&] {
            // Mapped is not yet drawn: take the picture again until the face shows, for a while.
            if (const auto window = test::WindowNamed(caption))
                for (int tries = 0; tries < 100 && !(picture && picture->At(3, 3) == Face);
                     ++tries) {
                    if (tries > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    picture = test::Capture(*window, std::string(KRONVEL_BINARY_DIR "/dialog_") +
                                                         resource + ".png");
                }
            if (!test::ActOn(caption, {"key Escape"}))
                PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        return picture;
    }
};

TEST_F(DialogLook, SetupReadsAsTwoGroupsOverTheButtonRow) {
    const auto shot = Shot("SETUP", "Setup Kronvel");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 404);
    EXPECT_EQ(shot->Height, 280);
    EXPECT_EQ(shot->At(3, 3), Face);
    // "Show Item" from x 14, "Play Wave (or Beep)" up to x 393, engraved.
    EXPECT_EQ(shot->At(14, 120), Shadow);
    EXPECT_EQ(shot->At(15, 120), Light);
    EXPECT_EQ(shot->At(392, 100), Shadow);
    EXPECT_EQ(shot->At(393, 100), Light);
    // The divider above the button row, and the one between the logo and the buttons.
    EXPECT_EQ(shot->At(200, 232), Shadow);
    EXPECT_EQ(shot->At(200, 233), Light);
    EXPECT_EQ(shot->At(65, 260), Shadow);
    EXPECT_EQ(shot->At(66, 260), Light);
    // The wave path field, white, right of the Browse button.
    EXPECT_EQ(shot->At(204, 156), 0xFFFFFFu);
}

TEST_F(DialogLook, AboutFramesTheTextsAboveBannerAndOk) {
    const auto shot = Shot("ABOUT", "About Kronvel");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 236);
    EXPECT_EQ(shot->Height, 226);
    EXPECT_EQ(shot->At(100, 14), Shadow);
    EXPECT_EQ(shot->At(100, 15), Light);
    // The banner's dark blue ground at the bottom left.
    const uint32_t banner = shot->At(2, 188);
    EXPECT_GT(banner & 0xFF, banner >> 16) << std::hex << banner;
    EXPECT_NE(shot->At(200, 210), 0xFFFFFFu);
}

} // namespace
} // namespace kronvel
