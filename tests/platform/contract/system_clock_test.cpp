#include "platform/clock.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace kronvel {
namespace {

// Runs under libfaketime, which freezes the clock at an instant whose reading the test is given.
TEST(SystemClock, ReadsTheClockThatFaketimeSets) {
    const char* expected = std::getenv("KRONVEL_EXPECTED_CLOCK");
    if (expected == nullptr) {
        GTEST_SKIP() << "needs faketime and KRONVEL_EXPECTED_CLOCK";
    }
    std::istringstream fields(expected);
    ClockReading want{};
    fields >> want.DayOfWeek >> want.Month >> want.Day >> want.Hour >> want.Minute;

    ClockReading reading = ReadClock();
    EXPECT_EQ(reading.DayOfWeek, want.DayOfWeek);
    EXPECT_EQ(reading.Month, want.Month);
    EXPECT_EQ(reading.Day, want.Day);
    EXPECT_EQ(reading.Hour, want.Hour);
    EXPECT_EQ(reading.Minute, want.Minute);
}

} // namespace
} // namespace kronvel
