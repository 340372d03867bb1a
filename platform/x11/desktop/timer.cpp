// A timer is a timer of the kernel's on the system clock, which FLTK watches like any other file,
// and posts WM_TIMER into the window's queue, so it ticks in every message loop, a modal one
// included. It is set for the moment of the timer's next mark, not for a while from now: the
// kernel wakes it then however the clock went meanwhile (set by hand, a suspended machine), and
// when the clock is set, at once, to aim again.
#include "platform/timer.h"
#include "platform/x11/desktop/timer.h"

#include "platform/messages.h"
#include "platform/timer_marks.h"
#include "platform/window_registry.h"

#include <FL/Fl.H>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace kronvel {
namespace {

class Timer {
  public:
    Timer(HWND window, uint16_t id, uint32_t milliseconds)
        : window(window), id(id), marks(milliseconds),
          alarm(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {}
    ~Timer() {
        if (alarm >= 0) {
            Fl::remove_fd(alarm);
            close(alarm);
        }
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Start() {
        marks.Start(TimerMarks::Clock::now());
        if (alarm < 0 || !Arm()) {
            return false;
        }
        Fl::add_fd(alarm, FL_READ, Rang, this);
        return true;
    }

  private:
    // The alarm rang, or the clock was set and it stopped ringing (the read fails then).
    static void Rang(int, void* data) {
        auto& timer = *static_cast<Timer*>(data);
        uint64_t rings = 0;
        if (read(timer.alarm, &rings, sizeof rings) < 0 && errno == EAGAIN) {
            return;
        }
        std::chrono::milliseconds wait{};
        const bool due = timer.marks.Expired(TimerMarks::Clock::now(), wait);
        timer.Arm();
        if (due) {
            PostMessage(timer.window, WM_TIMER, timer.id, 0);
        }
    }

    bool Arm() {
        const auto aim = marks.Aim().time_since_epoch();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(aim);
        itimerspec when{};
        when.it_value.tv_sec = time_t(seconds.count());
        when.it_value.tv_nsec = long(std::chrono::nanoseconds(aim - seconds).count());
        return timerfd_settime(alarm, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when,
                               nullptr) == 0;
    }

    HWND window;
    uint16_t id;
    TimerMarks marks;
    int alarm;
};

std::map<std::pair<HWND, uint16_t>, std::unique_ptr<Timer>>& Timers() {
    static std::map<std::pair<HWND, uint16_t>, std::unique_ptr<Timer>> timers;
    return timers;
}

} // namespace

uint16_t SetTimer(HWND window, uint16_t id, uint32_t milliseconds) {
    if (!WindowRegistry::Exists(window) || id == 0) {
        return 0;
    }
    KillTimer(window, id);
    auto timer = std::make_unique<Timer>(window, id, milliseconds);
    if (!timer->Start()) {
        return 0;
    }
    Timers()[{window, id}] = std::move(timer);
    return id;
}

bool KillTimer(HWND window, uint16_t id) {
    return Timers().erase({window, id}) > 0;
}

void KillWindowTimers(HWND window) {
    auto& timers = Timers();
    timers.erase(timers.lower_bound({window, 0}), timers.upper_bound({window, UINT16_MAX}));
}

void KillAllTimers() {
    Timers().clear();
}

} // namespace kronvel
