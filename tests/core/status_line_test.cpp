/*
 * Checks the text that ComposeLine builds from a clock reading, two memory figures and the show
 * flags. WithShowFlags turns a string of digits into the flags, so each case can be read as a
 * pattern beside its line. The tests cover the choice and spacing of the pieces, the scaling of
 * the memory figures and the longest line.
 */
#include "core/status_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kronvel {
namespace {

// The seven show flags, ShowDate first, one digit each: "1111111" shows everything.
Settings WithShowFlags(const char* flags) {
    // The string must have at least seven digits. Digits above 1 are stored as they are, which
    // lets a case try a flag value of 2.
    Settings settings{};
    uint16_t* words[] = {&settings.ShowDate,        &settings.ShowMonth, &settings.ShowDay,
                         &settings.ShowTime,        &settings.ShowAmPm,  &settings.ShowMemory,
                         &settings.ShowLargestBlock};
    for (int i = 0; i < 7; ++i)
        *words[i] = static_cast<uint16_t>(flags[i] - '0');
    return settings;
}

// The fields are weekday counted from Sunday as 0, month, day, hour and minute.
constexpr ClockReading Wednesday0005{3, 9, 30, 0, 5};
constexpr ClockReading Friday1510{5, 5, 3, 15, 10};
// Shown as 15234 and 1020: the remainders are dropped, and rounding would give 15235 and 1021.
constexpr int64_t Free = 15'234'567;
constexpr int64_t Largest = 1'020'999;

TEST(ComposeLine, BuildsThePiecesItsFlagsShow) {
    // The dash comes with the time or the AM/PM mark, even when no date stands before it. Pieces
    // bring their own trailing space, except the largest block at the end. Hour 0 shows as 12 AM
    // and 13 as 1 PM; minutes have two digits, hours no leading zero. In "1211211" the month and
    // the AM/PM mark are left out, since a flag of 2 does not show its piece.
    const struct {
        ClockReading reading;
        const char* flags;
        const char* line;
    } cases[] = {
        {Wednesday0005, "1111111", "Wednesday, September 30 - 12:05 AM 15234 1020"},
        {Friday1510, "1110111", "Friday, May 3 - PM 15234 1020"},
        {Friday1510, "1110011", "Friday, May 3 15234 1020"},
        {{1, 1, 1, 9, 5}, "1111111", "Monday, January 1 - 9:05 AM 15234 1020"},
        {{0, 12, 31, 12, 0}, "0001100", "- 12:00 PM "},
        {{0, 12, 31, 13, 7}, "0001100", "- 1:07 PM "},
        {{0, 12, 31, 11, 10}, "0001100", "- 11:10 AM "},
        {{0, 12, 31, 23, 59}, "0001100", "- 11:59 PM "},
        {{0, 12, 31, 11, 10}, "0000100", "- AM "},
        {{6, 2, 29, 11, 10}, "1110000", "Saturday, February 29 "},
        {Wednesday0005, "1000000", "Wednesday, "},
        {Wednesday0005, "0000000", ""},
        {Wednesday0005, "1111110", "Wednesday, September 30 - 12:05 AM 15234 "},
        {Wednesday0005, "1211211", "Wednesday, 30 - 12:05 15234 1020"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeLine(c.reading, Free, Largest, WithShowFlags(c.flags)), c.line)
            << c.flags << " at " << c.reading.Hour << ":" << c.reading.Minute;
}

TEST(ComposeLine, ShowsMemoryInWholeThousandsTruncatedTowardZero) {
    const struct {
        // -1999 gives -1, where rounding down would give -2. The figures from 2'147'483'648 up
        // need more than a signed 32-bit number.
        int64_t bytes;
        const char* shown;
    } cases[] = {
        {999, "0"},
        {1000, "1"},
        {-1999, "-1"},
        {2'147'483'648, "2147483"},
        {68'719'476'736'000, "68719476736"},
        {INT64_MIN, "-9223372036854775"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposeLine(Wednesday0005, c.bytes, 0, WithShowFlags("0000010")),
                  std::string(c.shown) + " ");
        EXPECT_EQ(ComposeLine(Wednesday0005, 0, c.bytes, WithShowFlags("0000001")), c.shown);
    }
}

TEST(ComposeLine, KeepsTheLongestLineWhole) {
    // Wednesday and September are the longest names of their kind, day and hour have two digits,
    // and INT64_MIN gives the widest memory figure.
    const ClockReading reading{3, 9, 30, 12, 59};
    EXPECT_EQ(ComposeLine(reading, INT64_MIN, INT64_MIN, WithShowFlags("1111111")),
              "Wednesday, September 30 - 12:59 PM -9223372036854775 -9223372036854775");
}

} // namespace
} // namespace kronvel
