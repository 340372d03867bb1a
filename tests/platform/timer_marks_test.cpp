#include "platform/timer_marks.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kronvel {
namespace {

using namespace std::chrono_literals;
using Clock = TimerMarks::Clock;

// 2026-05-03 10:13:58 UTC, and a moment of that day `since` after it.
Clock::time_point At(Clock::duration since) {
    return Clock::time_point(std::chrono::seconds(1777803238)) + since;
}

// Milliseconds past the last 5-s mark.
long PastMark(Clock::time_point moment) {
    return long(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count() %
        5000);
}

TEST(TimerMarks, TheFirstTickComesAtTheNextMarkWhenEverTheTimerWasSet) {
    const struct {
        Clock::duration Set;
        long Wait; // ms
    } cases[] = {{0ms, 2000}, {1999ms, 1}, {2000ms, 5000}, {2s + 1ns, 5000}, {1ms + 500us, 1999}};
    for (const auto& c : cases) {
        TimerMarks marks(5000);
        EXPECT_EQ(marks.Start(At(c.Set)).count(), c.Wait) << c.Set.count() << " ns";
        EXPECT_EQ(PastMark(marks.Aim()), 0);
    }
}

TEST(TimerMarks, ATickOnTimeOrLateAimsAtTheNextMarkAndAnEarlyWakeWaitsForItsOwn) {
    TimerMarks marks(5000);
    std::chrono::milliseconds wait{};
    marks.Start(At(0ms)); // aims at 10:14:00
    EXPECT_FALSE(marks.Expired(At(1999ms + 400us), wait)) << "woke 0.6 ms early";
    EXPECT_EQ(wait, 1ms);
    EXPECT_TRUE(marks.Expired(At(2003ms), wait));
    EXPECT_EQ(wait, 4997ms);
    EXPECT_TRUE(marks.Expired(At(7000ms + 4200ms), wait)) << "a stall of 4.2 s";
    EXPECT_EQ(wait, 800ms) << "back on the mark at once";
    EXPECT_TRUE(marks.Expired(At(12000ms), wait));
    EXPECT_EQ(wait, 5000ms);
}

TEST(TimerMarks, AfterTheClockJumpsTheTicksAreBackOnItsMarks) {
    TimerMarks marks(5000);
    std::chrono::milliseconds wait{};
    marks.Start(At(2s)); // aims at 10:14:05
    // Set forward by an hour and 2.5 s: the wait ends long after its aim, and ticks.
    EXPECT_TRUE(marks.Expired(At(3600s + 4500ms), wait));
    EXPECT_EQ(wait, 2500ms);
    EXPECT_EQ(PastMark(marks.Aim()), 0);
    // Set back by a day: the wait ends long before its aim, and ticks too, right on one of the
    // new clock's marks as well as off them.
    EXPECT_TRUE(marks.Expired(At(-86400s + 3600s + 2000ms), wait));
    EXPECT_EQ(wait, 5000ms);
    EXPECT_TRUE(marks.Expired(At(-2 * 86400s + 5300ms), wait));
    EXPECT_EQ(wait, 1700ms);
    // Set back by less than a period: the aim is one of the new clock's marks too.
    EXPECT_FALSE(marks.Expired(At(-2 * 86400s + 7000ms - 3s), wait));
    EXPECT_EQ(wait, 3000ms);
}

// Woken a little late each time, as a busy machine wakes it, for a whole day: every wait ends
// within a millisecond after a mark, none is missed, none comes twice.
TEST(TimerMarks, ADayOfTicksStaysOnTheMarks) {
    TimerMarks marks(5000);
    Clock::time_point now = At(0ms);
    Clock::time_point aim = now + marks.Start(now);
    int ticks = 0;
    for (int wake = 0; wake < 17280; ++wake) {
        ASSERT_EQ(PastMark(aim), 0) << wake;
        now = aim + std::chrono::microseconds(wake % 7 * 3001);
        std::chrono::milliseconds wait{};
        ASSERT_TRUE(marks.Expired(now, wait)) << wake;
        aim = now + wait;
        ++ticks;
    }
    EXPECT_EQ(ticks, 86400 / 5);
    EXPECT_EQ(std::chrono::floor<std::chrono::milliseconds>(aim - At(0ms)), 86402s)
        << "drifted from the marks";
}

TEST(TimerMarks, MarksBeforeTheEpochAndOfOtherPeriods) {
    TimerMarks before(5000);
    EXPECT_EQ(before.Start(Clock::time_point(-7s)), 2000ms);
    TimerMarks second(1000);
    EXPECT_EQ(second.Start(At(250ms)), 750ms);
    TimerMarks none(0); // a period of nothing is one of a millisecond
    EXPECT_EQ(none.Start(At(250ms + 200us)), 1ms);
}

} // namespace
} // namespace kronvel
