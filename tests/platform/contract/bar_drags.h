#pragma once
// The bar's two drags in the desktop tests of every backend, each backend's hand its own: one
// that stays over the window, and one that leaves the place it had under capture.
#include "tests/platform/contract/mouse_reports.h"
#include "tests/support/pump_until.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kronvel::test {

// From a press at (310, 905) on the bar at (300, 900) to the release at (ToX, ToY).
struct Drag {
    bool Capture;
    int ToX, ToY;
};

// Each drag made by `hand` on the bar at (300, 900), the bar dragged as it drags itself (BarDrag):
// the release is heard ten and five pixels into the bar, which stands where the drag left it, and
// `shownAt` tells whether the system shows it there.
inline void ExpectEachDragMovesTheBar(Window& bar,
                                      const std::function<void(const Drag&, const BarDrag&)>& hand,
                                      const std::function<bool(int x, int y)>& shownAt) {
    std::vector<Heard> heard;
    BarDrag drag(bar, heard);
    for (const Drag to : {Drag{false, 360, 908}, Drag{true, 410, 955}}) {
        SCOPED_TRACE(to.Capture ? "captured" : "not captured");
        MoveWindow(bar.HWindow, 300, 900, 370, 23, true);
        heard.clear();
        drag.Capture = to.Capture;
        hand(to, drag);
        ASSERT_TRUE(PumpUntil([&] {
            return WasHeard(heard, {WM_LBUTTONUP, 10, 5});
        })) << testing::PrintToString(heard);
        EXPECT_EQ(bar.Attr.X, to.ToX - 10);
        EXPECT_EQ(bar.Attr.Y, to.ToY - 5);
        EXPECT_TRUE(PumpUntil([&] { return shownAt(to.ToX - 10, to.ToY - 5); }));
    }
}

} // namespace kronvel::test
