#include "platform/timer_marks.h"

#include <algorithm>

namespace kronvel {

TimerMarks::TimerMarks(uint32_t milliseconds)
    : period(std::chrono::milliseconds(std::max<uint32_t>(milliseconds, 1))) {}

std::chrono::milliseconds TimerMarks::Start(Clock::time_point now) {
    aim = FirstMarkAfter(now);
    return Until(now);
}

bool TimerMarks::Expired(Clock::time_point now, std::chrono::milliseconds& wait) {
    const bool early = now < aim && aim - now <= period;
    if (!early)
        aim = FirstMarkAfter(now);
    wait = Until(now);
    return !early;
}

TimerMarks::Clock::time_point TimerMarks::FirstMarkAfter(Clock::time_point now) const {
    const Clock::duration since = now.time_since_epoch();
    auto periods = since / period;
    if (since % period < Clock::duration::zero())
        --periods; // whole periods down, before the epoch too
    return Clock::time_point((periods + 1) * period);
}

// Whole milliseconds, rounded up: a wait that ends on time ends at the aim or after it.
std::chrono::milliseconds TimerMarks::Until(Clock::time_point now) const {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(aim - now),
                    std::chrono::milliseconds(1));
}

} // namespace kronvel
