// The bar on a screen of another DPI. Wine gives every window the prefix's one DPI and never
// sends WM_DPICHANGED, so the message that a move to such a screen brings is sent here as the
// system sends it: the new DPI in both halves of WPARAM, the place it offers in LPARAM.
#include "platform/controls.h"
#include "platform/win32/desktop/window.h"
#include "tests/platform/contract/desktop_window_fixture.h"
#include "tests/platform/contract/line_rows.h"
#include "tests/platform/contract/mouse_reports.h"

#include <gtest/gtest.h>

#include <vector>

namespace kronvel::test {
namespace {

RECT PlaceOf(const Window& window) {
    RECT place{};
    GetWindowRect(NativeOf(window.HWindow), &place);
    return place;
}

void NewDpi(const Window& window, UINT dotsPerInch) {
    RECT offered = PlaceOf(window);
    OffsetRect(&offered, 50, 50); // the system centres its offer; the bar keeps its corner
    SendMessageW(NativeOf(window.HWindow), WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch),
                 reinterpret_cast<LPARAM>(&offered));
}

bool Is(const RECT& place, int x, int y, int w, int h) {
    return place.left == x && place.top == y && place.right == x + w && place.bottom == y + h;
}

TEST_F(DesktopWindow, ANewDpiScalesTheBarAtOnceAndKeepsItsCorner) {
    const auto bar = ShowBar("New DPI", 100, 100);
    auto* button = new Button(bar.get(), 610, "", 309, 2, 10, 10, false);
    ASSERT_TRUE(button->Create());
    std::vector<Heard> heard;
    Listen(*bar, heard);
    std::vector<uint16_t> commands;
    bar->OnCommand(610, [&](Message& m) { commands.push_back(m.WParam); });
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(100 + 325, 100 + 18) == Red; }));
    const Picture single = ReadScreen(100, 100, 370, 23);

    NewDpi(*bar, 192);
    EXPECT_TRUE(Is(PlaceOf(*bar), 100, 100, 740, 46));
    EXPECT_TRUE(Is(PlaceOf(*button), 100 + 618, 100 + 4, 34, 34)) << "its picture, twice";
    EXPECT_EQ(bar->Attr.W, 370) << "the object keeps the design's size";
    ASSERT_TRUE(PumpUntil([] {
        return ScreenAt(100 + 9, 100 + 41) == DarkGrey && ScreenAt(100 + 651, 100 + 37) == Red;
    }));
    PumpMessages(0.2);
    const Picture twice = ReadScreen(100, 100, 740, 46);
    // Every pixel outside the line's room is its design pixel as a 2 x 2 block.
    int wrong = 0;
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 740; ++x) {
            const bool inText = x >= 10 && x < 610 && y >= 6 && y < 40;
            if (!inText && twice.At(x, y) != single.At(x / 2, y / 2) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(wrong, 0);
    const int rows = LineRows(single, 1, LightGrey), rowsTwice = LineRows(twice, 2, LightGrey);
    EXPECT_GE(rowsTwice, rows * 2 - 3) << rows << " rows at 96 dpi";
    EXPECT_LE(rowsTwice, rows * 2 + 3) << rows << " rows at 96 dpi";

    // The button is pressed at its new place; elsewhere the bar hears the mouse in its pixels.
    MovePointer(100 + 640, 100 + 20);
    PressLeft(100 + 640, 100 + 20);
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(100 + 634, 100 + 20) == Blue; }));
    ReleaseLeft(100 + 640, 100 + 20);
    ASSERT_TRUE(PumpUntil([&] { return commands == std::vector<uint16_t>{610}; }));
    PressLeft(100 + 400, 100 + 30);
    ReleaseLeft(100 + 400, 100 + 30);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONUP, 400, 30}); }));

    // Back at 96 dots per inch, every pixel is as before.
    NewDpi(*bar, 96);
    EXPECT_TRUE(Is(PlaceOf(*bar), 100, 100, 370, 23));
    EXPECT_TRUE(Is(PlaceOf(*button), 100 + 309, 100 + 2, 17, 17));
    ASSERT_TRUE(PumpUntil([&] { return ReadScreen(100, 100, 370, 23).Pixels == single.Pixels; }));
}

// A bar wholly on the monitor keeps the corner nearest to its edges, here the bottom right, and
// stays on it; one partly off it keeps its top left corner.
TEST_F(DesktopWindow, ANewDpiKeepsABarWhollyOnTheMonitorOnIt) {
    const auto bar = ShowBar("Near the corner", 900, 990); // 10 and 11 pixels from the edges
    NewDpi(*bar, 192);
    EXPECT_TRUE(Is(PlaceOf(*bar), 1280 - 10 - 740, 1024 - 11 - 46, 740, 46));
    EXPECT_EQ(bar->Attr.X, 1280 - 10 - 740) << "the object holds its new place";
    EXPECT_EQ(bar->Attr.Y, 1024 - 11 - 46);
    NewDpi(*bar, 96);
    EXPECT_TRUE(Is(PlaceOf(*bar), 900, 990, 370, 23));

    const auto off = ShowBar("Partly off", 1100, 990);
    NewDpi(*off, 192);
    EXPECT_TRUE(Is(PlaceOf(*off), 1100, 990, 740, 46));
}

// Whether the scale stayed on the window after its last message, WM_NCDESTROY.
::HWND going = nullptr;
bool wentAway = false, scaleLeftBehind = false;

LRESULT CALLBACK AfterEachMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.hwnd == going && sent.message == WM_NCDESTROY) {
        wentAway = true;
        scaleLeftBehind = GetPropW(sent.hwnd, L"Kronvel.Scale") != nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(DesktopWindow, AWindowThatGoesLeavesNoScaleBehind) {
    auto bar = ShowBar("Going", 100, 100);
    NewDpi(*bar, 192);
    going = NativeOf(bar->HWindow);
    ASSERT_NE(GetPropW(going, L"Kronvel.Scale"), nullptr);
    const HHOOK hook =
        SetWindowsHookExW(WH_CALLWNDPROCRET, AfterEachMessage, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    bar.reset();
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(wentAway);
    EXPECT_FALSE(scaleLeftBehind);
}

} // namespace
} // namespace kronvel::test
