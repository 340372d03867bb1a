// The status line in the panel: a long line stops at the panel's inner edge, and a new line
// wipes the old one whole.
#include "tests/ui/bar_test_fixture.h"

#include <string>

namespace kronvel {
namespace {

constexpr test::Rgb LightGrey{192, 192, 192};

class BarLine : public BarInProcess {
  protected:
    void Draw(const std::string& line) {
        Bar->Status.LineText = line;
        Bar->DrawLine();
        PumpMessages(0.01);
    }

    // Waits until the bar's columns from `left` to `right` (rows 3 to 19) hold only the
    // panel's light grey, or holds any other colour, as `blank` asks.
    bool Columns(int left, int right, bool blank) {
        return test::WaitUntil(test::Patience, [&] {
            PumpMessages(0.01);
            const test::Picture area =
                test::ReadScreen({Bar->Attr.X + left, Bar->Attr.Y + 3, right - left + 1, 17});
            if (area.W == 0)
                return false;
            bool allGrey = true;
            for (const test::Rgb& pixel : area.Pixels)
                allGrey = allGrey && pixel == LightGrey;
            return allGrey == blank;
        });
    }
};

TEST_F(BarLine, LongLineStopsAtThePanelsInnerEdge) {
    ShowBar();
    Draw(std::string(51, 'W'));
    ASSERT_TRUE(Columns(200, 304, false)) << "the line reaches the panel's end";
    EXPECT_TRUE(Columns(305, 305, true)) << "nothing drawn right of x 304";
}

TEST_F(BarLine, ShorterLineLeavesNothingOfTheLongerOne) {
    ShowBar();
    Draw(std::string(51, 'W'));
    ASSERT_TRUE(Columns(100, 304, false));
    Draw("Monday, ");
    EXPECT_TRUE(Columns(100, 305, true));
    Draw("");
    EXPECT_TRUE(Columns(5, 305, true)) << "an empty line is an empty panel";
}

} // namespace
} // namespace kronvel
