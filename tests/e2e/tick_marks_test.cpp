// The bar's ticks on the clock's 5-s marks, through SDL's disk driver.
#include "tests/e2e/tick_marks.h"

namespace kronvel::e2e {
namespace {

using TickMarks = TickMarksTest<BarTest>;

TEST_F(TickMarks, ChimeAndNewMinuteComeWithinASecondOfTheClocksAfterStartAndJumps) {
    ExpectTicksOnTheMarks([&] { return ReadBytes(Bar->AudioFile()); }, {}, 3);
}

} // namespace
} // namespace kronvel::e2e
