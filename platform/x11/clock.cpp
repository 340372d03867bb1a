/*
 * Reads the local wall clock; tm_mon counts from 0, so 1 is added and January becomes 1.
 */
#include "platform/clock.h"

#include <ctime>

namespace kronvel {

ClockReading ReadClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {uint16_t(local.tm_wday), uint16_t(local.tm_mon + 1), uint16_t(local.tm_mday),
            uint16_t(local.tm_hour), uint16_t(local.tm_min)};
}

} // namespace kronvel
