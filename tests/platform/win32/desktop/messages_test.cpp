// Timers and posted messages in the system's own modal loop, and the system's quit message.
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/timer.h"
#include "platform/win32/system/windows_api.h"
#include "platform/window.h"
#include "tests/platform/contract/desktop_window_fixture.h"
#include "tests/platform/win32/desktop_screen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace kronvel::test {
namespace {

// Answers the box with a key as a user would, once the timer has ticked in the box's loop and a
// message posted meanwhile has come.
std::thread AnswerBox(const wchar_t* caption, uint16_t key, HWND window, std::atomic<int>& ticks) {
    return std::thread([=, &ticks] {
        ::HWND box = nullptr;
        for (int i = 0; i < 1000 && (ticks < 3 || !box); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            box = FindWindowW(L"#32770", caption);
        }
        PostMessage(window, MM_MCINOTIFY, 0, 0);
        for (int i = 0; i < 100 && GetForegroundWindow() != box; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        TypeKey(key);
    });
}

TEST_F(DesktopWindow, MessageBoxesAnswerWhileTimersAndPostedMessagesKeepComing) {
    Probe window;
    std::atomic<int> ticks = 0;
    int posted = 0;
    window.OnMessage(WM_TIMER, [&](Message&) { ++ticks; });
    window.OnMessage(MM_MCINOTIFY, [&](Message&) { ++posted; });
    ASSERT_NE(SetTimer(window.HWindow, 1, 20), 0);
    const struct {
        const char* caption;
        uint32_t type;
        uint16_t key;
        int answer;
    } cases[] = {{nullptr, MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL, VK_RETURN, IDOK},
                 {"Application Error", MB_YESNO | MB_ICONSTOP, 'N', IDNO},
                 {"Application Error", MB_YESNO | MB_ICONSTOP, VK_RETURN, IDYES}};
    for (const auto c : cases) {
        ticks = 0;
        posted = 0;
        std::thread answer =
            AnswerBox(c.caption ? L"Application Error" : L"Error", c.key, window.HWindow, ticks);
        EXPECT_EQ(MessageBox(0, "Error code = 2. Continue?", c.caption, c.type), c.answer);
        answer.join();
        EXPECT_GE(ticks, 3);
        EXPECT_EQ(posted, 1) << "heard in the box's own loop";
    }
}

TEST_F(DesktopWindow, TheQuitMessageEndsTheLoopWithItsCode) {
    PostQuitMessage(7);
    EXPECT_FALSE(PumpMessages(0));
    EXPECT_EQ(native::QuitCode(), 7);
    TestApp next; // a new application starts without it
    EXPECT_TRUE(PumpMessages(0.05));
    ::PostQuitMessage(9); // the system's own, as a modal loop hands it on when it ends
    EXPECT_FALSE(PumpMessages(1));
    EXPECT_EQ(native::QuitCode(), 9);
}

} // namespace
} // namespace kronvel::test
