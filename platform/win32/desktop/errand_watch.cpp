#include "platform/win32/desktop/errand_watch.h"

#include "platform/messages.h"
#include "platform/win32/desktop/message_window.h"
#include "platform/win32/system/errand_process.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace kronvel {
namespace {

using Clock = std::chrono::steady_clock;

// A run's end is looked for soon after its answer, and less often the longer it takes: a run
// that waits on its folder may do so for minutes.
constexpr std::chrono::milliseconds FirstLook{10}, LongestLook{250};

class WatchedErrand;

struct Watches {
    ::HWND Window = nullptr;
    std::map<WPARAM, WatchedErrand*> ByNumber; // the timer's id and the number each run posts
    WPARAM LastNumber = 0;
};

Watches& TheWatches() {
    static Watches watches;
    return watches;
}

class WatchedErrand final : public native::ErrandProcess {
  public:
    WatchedErrand(std::unique_ptr<ErrandRun> run, WPARAM number)
        : run(std::move(run)), number(number) {
        TheWatches().ByNumber[number] = this;
    }
    ~WatchedErrand() override {
        Watches& watches = TheWatches();
        watches.ByNumber.erase(number);
        if (watches.Window != nullptr) {
            ::KillTimer(watches.Window, number);
        }
    }

    Outcome AwaitAnswer(Deadline deadline, std::string& answer) override {
        return run->AwaitAnswer(deadline, answer);
    }
    bool AwaitEnd(Deadline deadline) override { return run->AwaitEnd(deadline); }

    void Watch(Deadline until, void (*heard)()) override {
        this->until = until;
        this->heard = heard;
        Arm();
    }

    // The run told of its answer, or the timer went off: `heard` looks at what has come.
    static void Heard(WPARAM number, bool told) {
        Watches& watches = TheWatches();
        const auto found = watches.ByNumber.find(number);
        if (found == watches.ByNumber.end()) {
            return;
        }
        WatchedErrand& watched = *found->second;
        watched.look = told ? FirstLook : std::min(watched.look * 2, LongestLook);
        if (watched.heard == nullptr) {
            return;
        }
        watched.heard();
        // Unless it went, it is looked at again in its time.
        if (const auto still = watches.ByNumber.find(number); still != watches.ByNumber.end()) {
            still->second->Arm();
        }
    }

  private:
    void Arm() {
        if (TheWatches().Window == nullptr) {
            return; // no window, no timer: what has come is looked at when the next errand goes
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        const auto wait = std::clamp(left, std::chrono::milliseconds(USER_TIMER_MINIMUM), look);
        ::SetTimer(TheWatches().Window, number, UINT(wait.count()), nullptr);
    }

    std::unique_ptr<ErrandRun> run;
    WPARAM number;
    Deadline until = Deadline::max();
    void (*heard)() = nullptr;
    std::chrono::milliseconds look = LongestLook;
};

LRESULT CALLBACK ErrandProcedure(::HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ErrandAnswered) {
        WatchedErrand::Heard(wParam, true);
        return 0;
    }
    if (message == WM_TIMER) {
        ::KillTimer(window, wParam);
        WatchedErrand::Heard(wParam, false);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

std::unique_ptr<native::ErrandProcess> StartWatchedErrand(const std::string& question) {
    Watches& watches = TheWatches();
    if (watches.Window == nullptr) {
        watches.Window = MakeMessageOnlyWindow(L"Kronvel.Errands", ErrandProcedure);
    }
    const WPARAM number = ++watches.LastNumber;
    std::unique_ptr<ErrandRun> run = ErrandRun::Start(question, watches.Window, number);
    if (!run) {
        return nullptr;
    }
    return std::make_unique<WatchedErrand>(std::move(run), number);
}

} // namespace kronvel
