/*
 * Wraps a forked errand so that FLTK's event loop runs a plain callback when the answer pipe has
 * something, the process ends or a deadline passes. The first Watch registers the descriptors, and
 * each Watch replaces the callback and the timeout. The static handlers get the object as their
 * data, bring its state up to date and then call heard. The blocking waits go straight to the
 * wrapped process.
 */
#include "platform/x11/desktop/errand_watch.h"

#include "platform/linux/errand_process.h"

#include <FL/Fl.H>

#include <algorithm>
#include <chrono>
#include <utility>

namespace kronvel {
namespace {

class WatchedErrand final : public native::ErrandProcess {
  public:
    explicit WatchedErrand(std::unique_ptr<ForkedErrand> process) : process(std::move(process)) {}
    ~WatchedErrand() override {
        // FLTK holds this object's address in the timeout and in both watches, so they must be
        // gone before the object is.
        Fl::remove_timeout(Until, this);
        StopWatchingPipe();
        if (endWatched >= 0) {
            Fl::remove_fd(endWatched);
        }
    }

    Outcome AwaitAnswer(Deadline deadline, std::string& answer) override {
        return process->AwaitAnswer(deadline, answer);
    }
    bool AwaitEnd(Deadline deadline) override { return process->AwaitEnd(deadline); }

    void Watch(Deadline until, void (*heard)()) override {
        this->heard = heard;
        if (!watching) {
            watching = true;
            pipeWatched = process->AnswerPipe();
            if (pipeWatched >= 0) {
                Fl::add_fd(pipeWatched, FL_READ, PipeReadable, this);
            }
            endWatched = process->EndOfProcess();
            if (endWatched >= 0) {
                Fl::add_fd(endWatched, FL_READ, Ended, this);
            }
        }
        // Without this an earlier deadline would still fire beside the new one. Deadline::max()
        // stands for no deadline and leaves no timeout at all.
        Fl::remove_timeout(Until, this);
        if (until != Deadline::max()) {
            const std::chrono::duration<double> left = until - std::chrono::steady_clock::now();
            // A deadline 0.2 seconds past gives -0.2, which becomes 0: the callback then comes
            // from FLTK's loop, not from inside Watch.
            Fl::add_timeout(std::max(left.count(), 0.0), Until, this);
        }
    }

  private:
    void StopWatchingPipe() {
        if (pipeWatched >= 0) {
            Fl::remove_fd(pipeWatched);
        }
        pipeWatched = -1;
    }

    // What the pipe holds is taken at once, so that it is not heard again; once it has closed it
    // is watched no more.
    static void PipeReadable(int, void* self) {
        auto& watched = *static_cast<WatchedErrand*>(self);
        if (!watched.process->Receive()) {
            watched.StopWatchingPipe();
        }
        // Called last, so the handler touches nothing of the object after the callback.
        watched.heard();
    }

    // An end is heard once.
    static void Ended(int descriptor, void* self) {
        auto& watched = *static_cast<WatchedErrand*>(self);
        Fl::remove_fd(descriptor);
        // Keeps the destructor from removing the descriptor a second time.
        watched.endWatched = -1;
        watched.heard();
    }

    static void Until(void* self) { static_cast<WatchedErrand*>(self)->heard(); }

    std::unique_ptr<ForkedErrand> process;
    void (*heard)() = nullptr;
    bool watching = false;
    int pipeWatched = -1;
    int endWatched = -1;
};

} // namespace

std::unique_ptr<native::ErrandProcess> StartWatchedErrand(const std::string& question) {
    std::unique_ptr<ForkedErrand> process = ForkedErrand::Start(question);
    if (!process) {
        return nullptr;
    }
    return std::make_unique<WatchedErrand>(std::move(process));
}

} // namespace kronvel
