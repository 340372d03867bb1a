// The drag: the bar moves by the pointer's distance from the press point, in 16-bit arithmetic
// that wraps, and every release stores the place and saves it.
#include "tests/ui/bar_test_fixture.h"

#include "ui/program_settings.h"

namespace kronvel {
namespace {

struct DragCase {
    int16_t StartX, StartY;
    int PressX, PressY, MoveX, MoveY;
    int16_t EndX, EndY;
};

class BarDrag : public BarInProcess, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BarDrag, MovesByThePointersDistanceAndSavesAtTheRelease) {
    const DragCase drag = GetParam();
    ShowBar();
    Bar->Attr.X = drag.StartX;
    Bar->Attr.Y = drag.StartY;
    Send(WM_LBUTTONDOWN, drag.PressX, drag.PressY);
    Send(WM_MOUSEMOVE, drag.MoveX, drag.MoveY);
    EXPECT_EQ(Bar->Attr.X, drag.EndX);
    EXPECT_EQ(Bar->Attr.Y, drag.EndY);
    EXPECT_EQ(ProgramSettings.WindowX, 4) << "the place is stored only at the release";

    Send(WM_LBUTTONUP, drag.MoveX, drag.MoveY);
    EXPECT_FALSE(Bar->Dragging);
    EXPECT_EQ(ProgramSettings.WindowX, drag.EndX);
    EXPECT_EQ(ProgramSettings.WindowY, drag.EndY);
    const auto record = e2e::ReadBytes(Dir.Path() / "kv.cfg");
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(int16_t(record[100] | record[101] << 8), drag.EndX);
    EXPECT_EQ(int16_t(record[102] | record[103] << 8), drag.EndY);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarDrag,
                         ::testing::Values(
                             // Right and down, and left and up past the screen's edge.
                             DragCase{4, 4, 100, 10, 130, 15, 34, 9},
                             DragCase{4, 4, 100, 10, 40, 2, -56, -4},
                             // A report at the press point moves nothing.
                             DragCase{200, 300, 50, 12, 50, 12, 200, 300},
                             // Past the 16-bit ends the position wraps around.
                             DragCase{32760, -32760, 10, 20, 30, 5, -32756, 32761}));

TEST_F(BarInProcess, MovesWithoutAPressMoveNothing) {
    ShowBar();
    Send(WM_MOUSEMOVE, 100, 10);
    EXPECT_EQ(Bar->Attr.X, 4);
    EXPECT_EQ(Bar->Attr.Y, 4);
}

} // namespace
} // namespace kronvel
