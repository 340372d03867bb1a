/*
 * Checks ReadClock in two ways: against GetLocalTime on the running clock, with a second try when
 * the minutes differ, and against a reading passed in through the environment while the clock
 * stands still.
 */
#include "platform/clock.h"

#include "platform/win32/windows_api.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace kronvel {
namespace {

TEST(SystemClock, ReadsTheSystemsLocalTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        const ClockReading reading = ReadClock();
        if (reading.Minute != now.wMinute) {
            continue; // the minute turned between the two
        }
        EXPECT_EQ(reading.DayOfWeek, now.wDayOfWeek);
        EXPECT_EQ(reading.Month, now.wMonth);
        EXPECT_EQ(reading.Day, now.wDay);
        EXPECT_EQ(reading.Hour, now.wHour);
        return;
    }
    FAIL() << "the minute turned twice";
}

// Runs under libfaketime, which freezes the clock at an instant whose reading the test is given.
TEST(SystemClock, ReadsTheClockThatFaketimeSets) {
    const char* expected = std::getenv("KRONVEL_EXPECTED_CLOCK");
    if (expected == nullptr) {
        GTEST_SKIP() << "needs faketime and KRONVEL_EXPECTED_CLOCK";
    }
    std::istringstream fields(expected);
    ClockReading want{};
    // The variable holds its fields in this order, parted by white space, with the weekday counted
    // from Sunday as 0.
    fields >> want.DayOfWeek >> want.Month >> want.Day >> want.Hour >> want.Minute;

    // No second try is needed here, as a frozen clock cannot turn the minute.
    const ClockReading reading = ReadClock();
    EXPECT_EQ(reading.DayOfWeek, want.DayOfWeek);
    EXPECT_EQ(reading.Month, want.Month);
    EXPECT_EQ(reading.Day, want.Day);
    EXPECT_EQ(reading.Hour, want.Hour);
    EXPECT_EQ(reading.Minute, want.Minute);
}

} // namespace
} // namespace kronvel
