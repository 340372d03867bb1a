/*
 * Checks the clock reading against GetLocalTime, taken just before it, with one more try when the
 * minutes differ.
 */
#include "platform/clock.h"

#include "platform/win32/system/windows_api.h"

#include <gtest/gtest.h>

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
    // A ReadClock that gives a wrong minute on both attempts ends here too.
    FAIL() << "the minute turned twice";
}

} // namespace
} // namespace kronvel
