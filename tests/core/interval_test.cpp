/*
 * Checks how the typed interval text becomes a signed 16-bit number, with unreadable text giving
 * 0.
 */
#include "core/interval.h"

#include <gtest/gtest.h>

namespace kronvel {
namespace {

TEST(IntervalValue, ReadsTheTypedText) {
    // Leading spaces are skipped, but a tab or a trailing space makes the text unreadable. Larger
    // values keep their low 16 bits, read as signed: 99999 is 65536 + 34463, and 34463 - 65536
    // gives -31073.
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {
        {"15", 15},         {"  15", 15},      {"15 ", 0},        {"", 0},
        {"   ", 0},         {"\t15", 0},       {"1x", 0},         {"-15", -15},
        {"+15", 15},        {"$1E", 30},       {"$1e", 30},       {"-$1E", -30},
        {"$", 0},           {"-", 0},          {"+", 0},          {"$G", 0},
        {"65536", 0},       {"65537", 1},      {"40000", -25536}, {"99999", -31073},
        {"2147483647", -1}, {"2147483648", 0}, {"$FFFFFFFF", -1}, {"$100000000", 0},
        {"00015", 15},      {"- 15", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntervalValue(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace kronvel
