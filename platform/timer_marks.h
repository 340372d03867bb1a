#pragma once
// Internal: where a timer's ticks fall. A timer of a period ticks on the system clock's marks of
// that period, the moments that are whole periods from the clock's epoch, whenever it was set: a
// 5000-ms timer at :00, :05, ... of each minute (every time zone is whole minutes from the
// epoch's), so that a desk clock shows a new minute when the system's clock does. Each
// backend's timer waits for the aim this gives and asks again when its wait ends.
#include <chrono>
#include <cstdint>

namespace kronvel {

class TimerMarks {
  public:
    using Clock = std::chrono::system_clock;

    explicit TimerMarks(uint32_t milliseconds);

    // Aims at the first mark after `now`; the wait until it.
    std::chrono::milliseconds Start(Clock::time_point now);
    // The wait ended at `now`: whether the timer ticks now, and in `wait` the wait until its
    // next aim. A wait that ends a little before its aim (the backend woke early) gives no tick
    // and waits again. Any other ticks and aims at the first mark after `now`: one that ends at
    // its aim or late (a stall, a clock set forward, a suspended machine) and one that ends more
    // than a period before it (a clock set back), so the pass shows the new time at once and the
    // ticks are back on the clock's marks from the next one on.
    bool Expired(Clock::time_point now, std::chrono::milliseconds& wait);

    Clock::time_point Aim() const { return aim; }

  private:
    Clock::time_point FirstMarkAfter(Clock::time_point now) const;
    std::chrono::milliseconds Until(Clock::time_point now) const;

    Clock::duration period;
    Clock::time_point aim;
};

} // namespace kronvel
