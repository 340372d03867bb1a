// Posted messages wait in one queue. A pipe wakes FLTK's wait from any thread and stays readable
// while messages are queued, so every loop (ours, a modal run, FLTK's own message boxes) takes
// them one at a time, in order, on the user-interface thread.
#include "platform/x11/desktop/message_queue.h"
#include "platform/messages.h"
#include "platform/posted_queue.h"
#include "platform/window_registry.h"

#include <FL/Fl.H>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace kronvel {
namespace {

// The pipe FLTK's wait watches; a byte in it is the queue's wake-up.
class WakePipe {
  public:
    static WakePipe& Instance() {
        static WakePipe pipe;
        return pipe;
    }

    bool Write() { return write(fds[1], "m", 1) == 1; }

    // FLTK's lists of watched files are the user-interface thread's alone.
    void Watch() {
        if (!watched && !stopped && fds[0] >= 0) {
            Fl::add_fd(fds[0], FL_READ, OnReadable, nullptr);
            watched = true;
        }
    }

    // No loop takes a message any more; they stay queued.
    void StopWatching() {
        if (watched) {
            Fl::remove_fd(fds[0]);
        }
        watched = false;
        stopped = true;
    }

  private:
    // A pipe that cannot be made leaves both ends at -1: nothing watches them, and posted
    // messages stay queued.
    WakePipe() {
        if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
            fds[0] = fds[1] = -1;
        }
    }

    static void OnReadable(int, void*);

    int fds[2] = {-1, -1};
    bool watched = false;
    bool stopped = false;
};

std::atomic<bool> quitPosted = false;
std::atomic<int> quitCode = 0;
unsigned modalLoopEndings = 0;

} // namespace

PostedQueue& PostedMessageQueue() {
    static PostedQueue queue([] { return WakePipe::Instance().Write(); });
    return queue;
}

void WakePipe::OnReadable(int fd, void*) {
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
    Message message;
    if (PostedMessageQueue().Take(message)) {
        WindowRegistry::Deliver(message.Receiver, message);
    }
}

void WatchPostedMessages() {
    WakePipe::Instance().Watch();
}

int PostedQuitCode() {
    return quitCode;
}
void ResetQuitState() {
    quitPosted = false;
}

ModalLoop::ModalLoop() : begunAfter(modalLoopEndings) {}

bool ModalLoop::Ended() const {
    return modalLoopEndings != begunAfter;
}

void ModalLoop::EndAll() {
    ++modalLoopEndings;
}

void StopTakingPostedMessages() {
    WakePipe::Instance().StopWatching();
}

void PostQuitMessage(int exitCode) {
    quitCode = exitCode;
    quitPosted = true;
    PostedMessageQueue().WakeLoop();
}

bool PumpMessages(double seconds) {
    WatchPostedMessages();
    if (!quitPosted) {
        Fl::wait(seconds);
    }
    return !quitPosted;
}

} // namespace kronvel
