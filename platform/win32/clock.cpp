/*
 * Reads the local wall clock into a ClockReading, its weekday counted from Sunday as 0.
 */
#include "platform/clock.h"

#include "platform/win32/windows_api.h"

namespace kronvel {

ClockReading ReadClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wDayOfWeek, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

} // namespace kronvel
