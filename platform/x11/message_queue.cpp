// Posted messages wait in one queue. A pipe wakes FLTK's wait from any thread and stays readable
// while messages are queued, so every loop (ours, a modal run, FLTK's own message boxes) takes
// them one at a time, in order, on the user-interface thread.
#include "platform/x11/message_queue.h"
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/window_registry.h"

#include <FL/Fl.H>

#include <atomic>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace kronvel {
namespace {

class MessageQueue {
  public:
    static MessageQueue& Instance() {
        static MessageQueue queue;
        return queue;
    }

    void Post(const Message& message) {
        std::lock_guard lock(mutex);
        messages.push_back(message);
        Wake();
    }

    // The next message, if any; keeps the pipe readable while more wait.
    bool Take(Message& message) {
        std::lock_guard lock(mutex);
        char bytes[64];
        while (read(fds[0], bytes, sizeof bytes) > 0) {
        }
        wakePending = false;
        if (messages.empty()) {
            return false;
        }
        message = messages.front();
        messages.pop_front();
        if (!messages.empty()) {
            Wake();
        }
        return true;
    }

    // FLTK's lists of watched files are the user-interface thread's alone.
    void Watch() {
        if (!watched && fds[0] >= 0) {
            Fl::add_fd(fds[0], FL_READ, OnReadable, this);
            watched = true;
        }
    }

    void WakeLoop() {
        std::lock_guard lock(mutex);
        Wake();
    }

  private:
    // A pipe that cannot be made leaves both ends at -1: nothing watches them, and posted
    // messages stay queued.
    MessageQueue() {
        if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
            fds[0] = fds[1] = -1;
        }
    }

    void Wake() {
        if (!wakePending && write(fds[1], "m", 1) == 1) {
            wakePending = true;
        }
    }

    static void OnReadable(int, void* data) {
        Message message;
        if (static_cast<MessageQueue*>(data)->Take(message)) {
            WindowRegistry::Deliver(message.Receiver, message);
        }
    }

    std::mutex mutex;
    std::deque<Message> messages;
    int fds[2] = {-1, -1};
    bool wakePending = false;
    bool watched = false;
};

std::atomic<bool> quitPosted = false;
std::atomic<int> quitCode = 0;

} // namespace

void WatchPostedMessages() {
    MessageQueue::Instance().Watch();
}

bool QuitPosted() {
    return quitPosted;
}
int native::QuitCode() {
    return quitCode;
}
void native::ResetQuit() {
    quitPosted = false;
}

void PostQuitMessage(int exitCode) {
    quitCode = exitCode;
    quitPosted = true;
    MessageQueue::Instance().WakeLoop();
}

bool PostMessage(HWND window, uint16_t number, uint16_t wParam, uint32_t lParam) {
    if (!WindowRegistry::Exists(window)) {
        return false;
    }
    MessageQueue::Instance().Post(Message{window, number, wParam, lParam});
    return true;
}

bool PumpMessages(double seconds) {
    WatchPostedMessages();
    if (!QuitPosted()) {
        Fl::wait(seconds);
    }
    return !QuitPosted();
}

} // namespace kronvel
