// Timers are FLTK timeouts that post WM_TIMER into the window's queue, so they tick in every
// message loop, a modal one included.
#include "platform/timer.h"
#include "platform/x11/desktop/timer.h"

#include "platform/messages.h"
#include "platform/window_registry.h"

#include <FL/Fl.H>

#include <map>
#include <memory>
#include <utility>

namespace kronvel {
namespace {

struct Timer {
    HWND Window;
    uint16_t Id;
    double Seconds;
};

std::map<std::pair<HWND, uint16_t>, std::unique_ptr<Timer>>& Timers() {
    static std::map<std::pair<HWND, uint16_t>, std::unique_ptr<Timer>> timers;
    return timers;
}

void Tick(void* data) {
    const Timer& timer = *static_cast<Timer*>(data);
    Fl::repeat_timeout(timer.Seconds, Tick, data);
    PostMessage(timer.Window, WM_TIMER, timer.Id, 0);
}

} // namespace

uint16_t SetTimer(HWND window, uint16_t id, uint32_t milliseconds) {
    if (!WindowRegistry::Exists(window) || id == 0) {
        return 0;
    }
    KillTimer(window, id);
    auto timer = std::make_unique<Timer>(Timer{window, id, milliseconds / 1000.0});
    Fl::add_timeout(timer->Seconds, Tick, timer.get());
    Timers()[{window, id}] = std::move(timer);
    return id;
}

bool KillTimer(HWND window, uint16_t id) {
    const auto found = Timers().find({window, id});
    if (found == Timers().end()) {
        return false;
    }
    Fl::remove_timeout(Tick, found->second.get());
    Timers().erase(found);
    return true;
}

void KillWindowTimers(HWND window) {
    auto& timers = Timers();
    for (auto it = timers.lower_bound({window, 0});
         it != timers.end() && it->first.first == window;) {
        Fl::remove_timeout(Tick, it->second.get());
        it = timers.erase(it);
    }
}

void KillAllTimers() {
    for (const auto& [key, timer] : Timers()) {
        Fl::remove_timeout(Tick, timer.get());
    }
    Timers().clear();
}

} // namespace kronvel
