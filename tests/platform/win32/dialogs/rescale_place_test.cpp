// A dialog of the dialog manager on the screen under Wine, opened by a bar near the screen's
// bottom right corner: it opens wholly on the screen, and when the DPI changes (Wine never sends
// WM_DPICHANGED, so it is sent here as the system sends it) it grows from that corner and stays
// on the screen.
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "tests/platform/win32/dialog_user.h"
#include "tests/support/user_thread.h"

#include <gtest/gtest.h>

#include <optional>

namespace kronvel {
namespace {

bool WhollyOnTheScreen(const RECT& frame) {
    return frame.left >= 0 && frame.top >= 0 && frame.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
           frame.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
}

TEST(DialogPlace, SetupByABarAtTheBottomRightOpensAndGrowsOnTheScreen) {
    UseResources(KronvelResources());
    Window bar(nullptr, "Bar");
    bar.Attr.Style = WS_POPUP;
    bar.Attr.X = ::GetSystemMetrics(SM_CXSCREEN) - 380;
    bar.Attr.Y = ::GetSystemMetrics(SM_CYSCREEN) - 30;
    bar.Attr.W = 370;
    bar.Attr.H = 23;
    ASSERT_TRUE(bar.Create());
    bar.Show();
    std::optional<RECT> opened, grown;
    Dialog dialog(&bar, "SETUP");
    test::UserThread user([&] {
        test::Play("Setup Kronvel", [&](const test::DialogUser& user) {
            const ::HWND window = test::NativeWindow(user);
            RECT frame{};
            ::GetWindowRect(window, &frame);
            opened = frame;
            ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192),
                           reinterpret_cast<LPARAM>(&frame));
            ::GetWindowRect(window, &frame);
            grown = frame;
            user.Press({test::Key::Escape});
        });
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    ASSERT_TRUE(opened && grown);
    EXPECT_TRUE(WhollyOnTheScreen(*opened));
    EXPECT_TRUE(WhollyOnTheScreen(*grown));
    EXPECT_EQ(grown->right, opened->right) << "it grew from its bottom right corner";
    EXPECT_EQ(grown->bottom, opened->bottom);
    EXPECT_GT(grown->right - grown->left, opened->right - opened->left);
}

} // namespace
} // namespace kronvel
