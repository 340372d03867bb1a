// What the Windows backend is held to besides: the system's own view of a popup's place, text
// and icon, and the system's close request.
#include "platform/native.h"
#include "platform/styles.h"
#include "platform/win32/desktop/window.h"
#include "platform/window.h"
#include "tests/platform/contract/desktop_window_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kronvel::test {
namespace {

RECT PlaceOf(HWND window) {
    RECT place{};
    GetWindowRect(NativeOf(window), &place);
    return place;
}

// The system's idea of the place, and what the screen shows there where a part is on it.
TEST_F(DesktopWindow, APopupSitsExactlyWhereItIsPutAlsoOffTheScreen) {
    TestBar bar("Kronvel v1.15", -100, 5000);
    ASSERT_TRUE(bar.Create());
    bar.Show();
    PumpMessages(0.1);
    auto at = [&](int x, int y) {
        const RECT place = PlaceOf(bar.HWindow);
        return place.left == x && place.top == y && place.right == x + 370 &&
               place.bottom == y + 23;
    };
    EXPECT_TRUE(at(-100, 5000));
    RECT client{};
    GetClientRect(NativeOf(bar.HWindow), &client);
    EXPECT_EQ(client.right, 370) << "no frame: the client area is the whole window";
    EXPECT_EQ(client.bottom, 23);
    ExpectEveryPlaceExact(bar, at);
    // Bar pixel (306, 10) is white, (4, 14) dark grey.
    MoveWindow(bar.HWindow, -100, 5, 370, 23, true);
    EXPECT_TRUE(PumpUntil([] { return ScreenAt(206, 15) == White; }));
    MoveWindow(bar.HWindow, 1000, 1010, 370, 23, true);
    EXPECT_TRUE(PumpUntil([] { return ScreenAt(1004, 1023) == DarkGrey; }));

    wchar_t title[32] = {};
    GetWindowTextW(NativeOf(bar.HWindow), title, 32);
    EXPECT_EQ(std::wstring(title), L"Kronvel v1.15");
    // The class icon is the program's icon bitmap, 16 x 16 here.
    ICONINFO icon{};
    ASSERT_TRUE(GetIconInfo(
        reinterpret_cast<::HICON>(GetClassLongPtrW(NativeOf(bar.HWindow), GCLP_HICON)), &icon));
    BITMAP picture{};
    GetObjectW(icon.hbmColor, sizeof picture, &picture);
    EXPECT_EQ(picture.bmWidth, 16);
    EXPECT_EQ(picture.bmHeight, 16);
    ::DeleteObject(icon.hbmColor);
    ::DeleteObject(icon.hbmMask);
}

// The system's close request comes as WM_CLOSE (a task list) or as the close command of the
// window's system menu (a taskbar); it never destroys the window on its own.
TEST_F(DesktopWindow, TheSystemsCloseRequestReleasesTheMainWindow) {
    bool destroyed = false;
    TestBar* bar = ShowMainBar("Close me", 100, 700, destroyed);
    ::HWND native = NativeOf(bar->HWindow);

    bar->mayClose = false;
    PostMessageW(native, WM_CLOSE, 0, 0);
    PostMessageW(native, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(StillHears(*bar));
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(IsWindow(native));

    bar->mayClose = true;
    PostMessageW(native, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_FALSE(IsWindow(native));
    EXPECT_FALSE(PumpMessages(0)) << "the quit message follows";
    EXPECT_EQ(native::QuitCode(), 0);
}

} // namespace
} // namespace kronvel::test
