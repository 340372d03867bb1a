// The two real dialogs on the screen: their size and where their decorations and pictures land,
// read back from the X server. The pictures stay in the build directory for a look by eye.
#include "platform/dialog.h"
#include "platform/resources.h"
#include "resources/resources.h"
#include "tests/platform/contract/dialog_look_expectations.h"
#include "tests/platform/contract/dialog_user.h"
#include "tests/support/user_thread.h"
#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace kronvel {
namespace {

using test::DialogUser;
using test::Face;
using test::Picture;

class DialogLook : public testing::Test {
  protected:
    static void SetUpTestSuite() { UseResources(KronvelResources()); }

    // Runs the dialog until its picture is taken, then closes it with Escape.
    static std::optional<Picture> Shot(const char* resource, const std::string& caption) {
        std::optional<Picture> picture;
        Dialog dialog(nullptr, resource);
        test::UserThread user([&] {
            if (!test::Play(caption, [&](const DialogUser& user) {
                    // Mapped is not yet drawn: take the picture again until the face shows, for
                    // a while.
                    const test::XWindow window = std::to_string(user.Window());
                    for (int tries = 0;
                         tries < 100 && !(picture && picture->W > 3 && picture->H > 3 &&
                                          picture->At(3, 3) == Face);
                         ++tries) {
                        if (tries > 0)
                            std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        picture = test::ReadScreen(test::WindowGeometry(window));
                    }
                    test::SaveBmp(*picture,
                                  std::string(KRONVEL_BINARY_DIR "/dialog_") + resource + ".bmp");
                    user.Press({test::Key::Escape});
                }))
                PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        return picture;
    }
};

TEST_F(DialogLook, SetupReadsAsTwoGroupsOverTheButtonRow) {
    const auto shot = Shot("SETUP", "Setup Kronvel");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->W, 404);
    EXPECT_EQ(shot->H, 280);
    test::ExpectSetupLook(*shot);
}

TEST_F(DialogLook, AboutFramesTheTextsAboveBannerAndOk) {
    const auto shot = Shot("ABOUT", "About Kronvel");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->W, 236);
    EXPECT_EQ(shot->H, 226);
    test::ExpectAboutLook(*shot);
}

} // namespace
} // namespace kronvel
