/*
 * Checks WholeScale against a table in which 96 dots per inch make one step: 143 still gives 1,
 * 144 gives 2, 0 gives 1.
 */
#include "platform/scale.h"

#include <gtest/gtest.h>

namespace kronvel {
namespace {

TEST(WholeScale, RoundsTheDesktopScaleHalvesUpAndNeverBelowOne) {
    const struct {
        int DotsPerInch;
        int Scale;
    } cases[] = {{0, 1},   {72, 1},  {96, 1},  {120, 1}, {143, 1},
                 {144, 2}, {168, 2}, {192, 2}, {240, 3}, {288, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(WholeScale(c.DotsPerInch), c.Scale) << c.DotsPerInch << " dpi";
    }
}

} // namespace
} // namespace kronvel
