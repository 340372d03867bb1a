/*
 * Builds the status text from left to right, adding each part only when its flag is set. With all
 * flags on, Friday, May 3, 10:14 with 15600000000 and 1044480000 bytes gives "Friday, May 3 -
 * 10:14 AM 15600000 1044480".
 */
#include "core/status_line.h"

namespace kronvel {
namespace {

constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
constexpr const char* MonthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};

bool IsShown(uint16_t flag) {
    // Only exactly 1 shows a part; any other nonzero value hides it.
    return flag == 1;
}

} // namespace

std::string ComposeLine(const ClockReading& reading, int64_t freeMemory, int64_t largestBlock,
                        const Settings& settings) {
    std::string line;
    const char* dayHalf = reading.Hour >= 12 ? "PM" : "AM";
    // Twelve-hour clock: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    unsigned hour = reading.Hour;
    if (hour > 12)
        hour -= 12;
    if (hour == 0)
        hour = 12;

    if (IsShown(settings.ShowDate))
        line += std::string(DayNames[reading.DayOfWeek]) + ", ";
    if (IsShown(settings.ShowMonth))
        line += std::string(MonthNames[reading.Month - 1]) + " ";
    if (IsShown(settings.ShowDay))
        line += std::to_string(reading.Day) + " ";
    // The dash introduces the time and the AM/PM mark, so either one alone brings it in.
    if (IsShown(settings.ShowTime) || IsShown(settings.ShowAmPm))
        line += "- ";
    if (IsShown(settings.ShowTime))
        line += std::to_string(hour) + ":" + (reading.Minute < 10 ? "0" : "") +
                std::to_string(reading.Minute) + " ";
    if (IsShown(settings.ShowAmPm))
        line += std::string(dayHalf) + " ";
    // Thousands of bytes, not units of 1024, with the remainder dropped.
    if (IsShown(settings.ShowMemory))
        line += std::to_string(freeMemory / 1000) + " ";
    if (IsShown(settings.ShowLargestBlock))
        line += std::to_string(largestBlock / 1000);
    return line;
}

} // namespace kronvel
