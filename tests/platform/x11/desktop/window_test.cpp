// What only the X11 backend is held to, on a real X server: the X window's place, class and icon,
// FLTK's ways with fast motion, the window manager's close request, and our message boxes.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tests/platform/contract/bar_drags.h"
#include "tests/platform/contract/desktop_window_fixture.h"
#include "tests/platform/contract/mouse_reports.h"
#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kronvel {
namespace {

using test::Heard;
using test::Listen;
using test::PumpUntil;
using test::TestBar;
using test::WasHeard;
using test::WindowGeometry;
using test::Xdotool;
using test::XWindow;

// The X server's own view of our windows, beside what every backend's tests see.
class X11DesktopWindow : public test::DesktopWindow {
  protected:
    // The top-level window of this name, as the server shows it now; empty when none is mapped.
    static XWindow Shown(const char* name) {
        const auto windows = test::VisibleWindows(name);
        return windows.empty() ? "" : windows.front();
    }

    // Whether the window stands at (x, y), of the size w x h when given.
    static bool At(const XWindow& window, int x, int y, int w = 0, int h = 0) {
        const test::Geometry place = WindowGeometry(window);
        return place.X == x && place.Y == y && (w == 0 || place.W == w) && (h == 0 || place.H == h);
    }
};

TEST_F(X11DesktopWindow, APopupSitsExactlyWhereItIsPutAlsoOffTheScreen) {
    TestBar bar("Kronvel v1.15", -100, 5000);
    ASSERT_TRUE(bar.Create());
    bar.Show();
    XWindow window;
    ASSERT_TRUE(PumpUntil([&] { return !(window = Shown("Kronvel v1.15")).empty(); }));
    auto at = [&](int x, int y) { return PumpUntil([&] { return At(window, x, y, 370, 23); }); };
    EXPECT_TRUE(at(-100, 5000));
    ExpectEveryPlaceExact(bar, at);
    EXPECT_EQ(test::Property(window, "WM_CLASS"), std::string("Kronvel\0Kronvel\0", 16));
    // The icon: width, height, then one word per pixel.
    EXPECT_EQ(test::Property(window, "_NET_WM_ICON").size(), (2 + 16 * 16) * sizeof(long));
}

// Each drag a flick: press, one motion and release in one go.
TEST_F(X11DesktopWindow, AReleaseRightBehindTheLastMotionStillMovesTheWindowFirst) {
    const auto bar = ShowBar("Flick", 300, 900);
    const XWindow window = Shown("Flick");
    test::ExpectEachDragMovesTheBar(
        *bar,
        [&](const test::Drag& to, const test::BarDrag&) {
            ASSERT_TRUE(PumpUntil([&] { return At(window, 300, 900); }));
            ASSERT_TRUE(Xdotool("mousemove 310 905 mousedown 1 mousemove " +
                                std::to_string(to.ToX) + " " + std::to_string(to.ToY) +
                                " mouseup 1"));
        },
        [&](int x, int y) { return At(window, x, y); });
}

// A dragged window moves under the pointer, and the server reports the pointer entering it right
// behind the last motion, both read at once.
TEST_F(X11DesktopWindow, AMotionThatTheWindowComingUnderThePointerFollowsIsStillHeard) {
    const auto bar = ShowBar("Crossing", 300, 700);
    const XWindow window = Shown("Crossing");
    std::vector<Heard> heard;
    Listen(*bar, heard);
    ASSERT_TRUE(Xdotool("mousemove 310 705 mousedown 1"));
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONDOWN, 10, 5}); }));
    SetCapture(bar->HWindow);
    heard.clear();
    // Out of the window, and the window put back under the pointer, before it reads either.
    ASSERT_TRUE(Xdotool("mousemove 250 690 windowmove " + window + " 200 680"));
    EXPECT_TRUE(PumpUntil([&] {
        return std::any_of(heard.begin(), heard.end(),
                           [](const Heard& h) { return h.Number == WM_MOUSEMOVE; });
    }));
    EXPECT_TRUE(Xdotool("mouseup 1"));
    ReleaseCapture();
}

TEST_F(X11DesktopWindow, TheWindowManagersCloseRequestReleasesTheMainWindow) {
    bool destroyed = false;
    TestBar* bar = ShowMainBar("Close me", 100, 700, destroyed);
    XWindow window;
    ASSERT_TRUE(PumpUntil([&] { return !(window = Shown("Close me")).empty(); }));

    bar->mayClose = false;
    test::SendCloseRequest(window);
    ASSERT_TRUE(StillHears(*bar));
    EXPECT_FALSE(destroyed);

    bar->mayClose = true;
    test::SendCloseRequest(window);
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_FALSE(PumpMessages(0)) << "the quit message follows";
}

// Answers the box with the keys once the window's timer has ticked a few times in the box's loop.
std::thread AnswerBox(const char* caption, const char* keys, std::atomic<int>& ticks) {
    return std::thread([caption, keys, &ticks] {
        for (int i = 0; i < 1000 && ticks < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The keys go as a user's do, to the window with the focus: the box may be gone before
        // a key's release, which a key sent to the box itself would then fail on.
        if (!test::Focus(test::WaitForWindow(caption)) || !test::Press(keys))
            ADD_FAILURE() << "the user could not answer " << caption;
    });
}

TEST_F(X11DesktopWindow, MessageBoxesAnswerAndTheLoopKeepsTicking) {
    const auto bar = ShowBar("Ticking", 100, 800);
    std::atomic<int> ticks = 0;
    bar->OnMessage(WM_TIMER, [&](Message&) { ++ticks; });
    ASSERT_NE(SetTimer(bar->HWindow, 1, 20), 0);

    std::thread answer = AnswerBox("Error", "Return", ticks);
    EXPECT_EQ(MessageBox(0, "Runtime error 5 at 0000:0000.", nullptr, MB_OK | MB_ICONSTOP), 1);
    answer.join();
    EXPECT_GE(ticks, 3);

    ticks = 0;
    answer = AnswerBox("Application Error", "n", ticks);
    EXPECT_EQ(
        MessageBox(0, "Error code = 2. Continue?", "Application Error", MB_YESNO | MB_ICONSTOP),
        IDNO);
    answer.join();

    ticks = 0;
    answer = AnswerBox("Application Error", "Return", ticks);
    EXPECT_EQ(
        MessageBox(0, "Error code = 2. Continue?", "Application Error", MB_YESNO | MB_ICONSTOP),
        IDYES);
    answer.join();
}

// Behind the stop box nothing runs: no timer ticks and no posted message arrives; OK ends the
// program with the number.
TEST_F(X11DesktopWindow, RuntimeErrorStopRunsNothingBehindItsBox) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto bar = ShowBar("Behind the box", 100, 600);
            std::atomic<int> ticks = 0;
            bar->OnMessage(WM_TIMER, [&](Message&) {
                std::fputs("tick\n", stderr);
                ++ticks;
            });
            bar->OnMessage(MM_MCINOTIFY, [](Message&) { std::fputs("notified\n", stderr); });
            ASSERT_NE(SetTimer(bar->HWindow, 1, 20), 0);
            ASSERT_TRUE(PumpUntil([&] { return ticks > 0; }));
            std::thread user([handle = bar->HWindow] {
                test::Focus(test::WaitForWindow("Error"));
                PostMessage(handle, MM_MCINOTIFY, 0, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                test::Press("Return");
            });
            user.detach();
            StopWithRuntimeError(5, 0x0001, 0x0040);
        },
        testing::ExitedWithCode(5), "^(tick\n)+Runtime error 5 at 0001:0040\\.\n$");
}

} // namespace
} // namespace kronvel
