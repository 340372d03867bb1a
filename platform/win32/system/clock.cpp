#include "platform/clock.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel {

// The zone in force at this moment: the system reads its zone again when it changes (under Wine,
// a changed Unix zone shows within a second), so nothing here asks for it.
ClockReading ReadClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wDayOfWeek, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

} // namespace kronvel
