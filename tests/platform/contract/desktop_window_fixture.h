#pragma once
// Bars on the screen of a private display, under a fresh application each time, for the
// desktop tests of every backend.
#include "platform/resources.h"
#include "tests/platform/contract/desktop_driver.h"
#include "tests/platform/contract/desktop_test_bar.h"
#include "tests/platform/contract/desktop_test_objects.h"
#include "tests/support/pump_until.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kronvel::test {

inline constexpr Rgb Black{0, 0, 0}, DarkGrey{100, 100, 100}, White{255, 255, 255},
    LightGrey{192, 192, 192}, Red{255, 0, 0}, Blue{0, 0, 255}, Green{0, 255, 0};

// Buttons 610 and 620, the first with a pressed picture, and a 16 x 16 icon. They live for the
// run, as the program's own do: a backend keeps what it made of them.
inline const SolidXpm RedFace{17, 17, "#FF0000"}, BlueFace{17, 17, "#0000FF"},
    GreenFace{17, 17, "#00FF00"}, IconFace{16, 16, "#808080"};
inline const BitmapResource TestBitmaps[] = {{1610, RedFace.pointers.data()},
                                             {3610, BlueFace.pointers.data()},
                                             {1620, GreenFace.pointers.data()},
                                             {1800, IconFace.pointers.data()}};

class DesktopWindow : public testing::Test {
  protected:
    void SetUp() override { UseResources({{}, TestBitmaps, 1800}); }

    // Shows a bar at (x, y) and waits until the screen shows its frame.
    std::unique_ptr<TestBar> ShowBar(const char* title, int x, int y) {
        auto bar = std::make_unique<TestBar>(title, x, y);
        EXPECT_TRUE(bar->Create());
        bar->Show();
        EXPECT_TRUE(PumpUntil([&] { return ScreenAt(x + 4, y + 20) == DarkGrey; }));
        return bar;
    }

    // A bar as the application's main window, which says when it is released.
    TestBar* ShowMainBar(const char* title, int x, int y, bool& destroyed) {
        auto* bar = new TestBar(title, x, y);
        bar->destroyed = &destroyed;
        app.MainWindow = bar;
        EXPECT_TRUE(bar->Create());
        bar->Show();
        return bar;
    }

    // Whether a message posted now still reaches the window: then everything posted or sent to
    // it before has been handled.
    static bool StillHears(Window& window) {
        const auto heard = std::make_shared<bool>(false); // the handler may outlive the question
        window.OnMessage(WM_TIMER, [heard](Message&) { *heard = true; });
        return PostMessage(window.HWindow, WM_TIMER, 0, 0) && PumpUntil([&] { return *heard; });
    }

    // Moves the window to places on and off the screen; at tells whether the system has put it
    // exactly there.
    static void ExpectEveryPlaceExact(Window& window, const std::function<bool(int, int)>& at) {
        const struct { int x, y; } places[] = {{-37, -5}, {1270, 1020}, {4, 4}, {-30000, 30000}};
        for (const auto place : places) {
            ASSERT_TRUE(
                MoveWindow(window.HWindow, place.x, place.y, window.Attr.W, window.Attr.H, true));
            EXPECT_TRUE(at(place.x, place.y)) << place.x << ", " << place.y;
            EXPECT_EQ(window.Attr.X, place.x);
            EXPECT_EQ(window.Attr.Y, place.y);
        }
    }

    TestApp app; // a fresh application: no quit message from an earlier test
};

} // namespace kronvel::test
