/*
 * Passes messages from posting threads to the loop's thread through one deque, guarded by a mutex.
 * A wake-up that the backend refuses leaves wakePending false, so the next Post or WakeLoop asks
 * again.
 */
#include "platform/posted_queue.h"

#include "platform/native.h"
#include "platform/window_registry.h"

namespace kronvel {

void PostedQueue::Post(const Message& message) {
    std::lock_guard lock(mutex);
    messages.push_back(message);
    AskLocked();
}

bool PostedQueue::Take(Message& message) {
    std::lock_guard lock(mutex);
    // Cleared even when the queue is empty; left set, it would keep AskLocked from asking again.
    wakePending = false;
    if (messages.empty()) {
        return false;
    }
    message = messages.front();
    messages.pop_front();
    if (!messages.empty()) {
        AskLocked();
    }
    return true;
}

void PostedQueue::WakeLoop() {
    std::lock_guard lock(mutex);
    AskLocked();
}

// The caller holds the mutex, which is not recursive, so wakeUp must not call back into the queue.
void PostedQueue::AskLocked() {
    if (!wakePending) {
        wakePending = wakeUp();
    }
}

bool PostMessage(HWND window, uint16_t number, uint16_t wParam, uint32_t lParam) {
    if (!WindowRegistry::Exists(window)) {
        return false;
    }
    native::PostedMessages().Post(Message{window, number, wParam, lParam});
    return true;
}

} // namespace kronvel
