/*
 * Turns a clock reading and two memory figures into the status text.
 */
#pragma once
#include "core/settings.h"

#include <cstdint>
#include <string>

namespace kronvel {

// DayOfWeek counts from 0 for Sunday, Month from 1, and Hour runs from 0 to 23.
struct ClockReading {
    uint16_t DayOfWeek, Month, Day, Hour, Minute;
};

std::string ComposeLine(const ClockReading& reading, int64_t freeMemory, int64_t largestBlock,
                        const Settings& settings);

} // namespace kronvel
