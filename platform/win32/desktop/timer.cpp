// Timers are real ones of the hidden message window, each under a number of its own, so that
// they tick in every message loop, a modal one of the system's included, and reach window
// objects without a native window too. Each waits for the timer's next mark on the system clock
// and is set again, for the wait to the next one, when it has gone off.
#include "platform/timer.h"

#include "platform/messages.h"
#include "platform/native.h"
#include "platform/timer_marks.h"
#include "platform/win32/desktop/message_window.h"
#include "platform/win32/desktop/timer.h"
#include "platform/window_registry.h"

#include <chrono>
#include <map>
#include <utility>

namespace kronvel {
namespace {

using WindowTimer = std::pair<HWND, uint16_t>;

struct Owner {
    WindowTimer Timer;
    TimerMarks Marks;
};

struct Timers {
    std::map<WindowTimer, UINT_PTR> numbers;
    std::map<UINT_PTR, Owner> owners;
    UINT_PTR next = 1;
};

Timers& TheTimers() {
    static Timers timers;
    return timers;
}

void Kill(std::map<WindowTimer, UINT_PTR>::iterator timer) {
    auto& timers = TheTimers();
    ::KillTimer(MessageWindow(), timer->second);
    timers.owners.erase(timer->second);
    timers.numbers.erase(timer);
}

} // namespace

uint16_t SetTimer(HWND window, uint16_t id, uint32_t milliseconds) {
    if (!WindowRegistry::Exists(window) || id == 0 || !native::OpenDesktop()) {
        return 0;
    }
    KillTimer(window, id);
    auto& timers = TheTimers();
    const UINT_PTR number = timers.next++;
    TimerMarks marks(milliseconds);
    const auto wait = marks.Start(TimerMarks::Clock::now());
    if (!::SetTimer(MessageWindow(), number, UINT(wait.count()), nullptr)) {
        return 0;
    }
    timers.numbers[{window, id}] = number;
    timers.owners.emplace(number, Owner{{window, id}, marks});
    return id;
}

bool KillTimer(HWND window, uint16_t id) {
    auto& numbers = TheTimers().numbers;
    const auto found = numbers.find({window, id});
    if (found == numbers.end()) {
        return false;
    }
    Kill(found);
    return true;
}

void KillWindowTimers(HWND window) {
    auto& numbers = TheTimers().numbers;
    for (auto it = numbers.lower_bound({window, 0});
         it != numbers.end() && it->first.first == window;) {
        Kill(it++);
    }
}

void KillAllTimers() {
    auto& numbers = TheTimers().numbers;
    while (!numbers.empty()) {
        Kill(numbers.begin());
    }
}

void TimerExpired(UINT_PTR number) {
    auto& owners = TheTimers().owners;
    const auto found = owners.find(number);
    if (found == owners.end()) {
        return;
    }
    std::chrono::milliseconds wait{};
    const bool due = found->second.Marks.Expired(TimerMarks::Clock::now(), wait);
    ::SetTimer(MessageWindow(), number, UINT(wait.count()), nullptr);
    if (!due) {
        return;
    }
    const auto [window, id] = found->second.Timer;
    Message tick{window, WM_TIMER, id, 0};
    WindowRegistry::Deliver(window, tick);
}

} // namespace kronvel
