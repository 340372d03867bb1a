#pragma once
// Internal: the messages PostMessage queued, which a backend's message loop takes one at a time,
// in the order posted, on the user-interface thread. One wake-up of the backend's stands for
// them all: posting asks for one when none is out, and taking asks again while more wait.
#include "platform/messages.h"

#include <deque>
#include <functional>
#include <mutex>

namespace kronvel {

class PostedQueue {
  public:
    // Asks the backend's loop to come and take; false when it cannot be asked (yet).
    using WakeUp = std::function<bool()>;
    explicit PostedQueue(WakeUp wakeUp) : wakeUp(std::move(wakeUp)) {}

    // Safe from any thread.
    void Post(const Message& message);
    // The next message, if any; the wake-up that brought the loop here is used up.
    bool Take(Message& message);
    // A wake-up now, for something else the loop is to see, or because one can be had now.
    void WakeLoop();

  private:
    void AskLocked();

    std::mutex mutex;
    std::deque<Message> messages;
    WakeUp wakeUp;
    bool wakePending = false;
};

} // namespace kronvel
