#pragma once
// Waiting in a test for what the desktop does, dispatching messages meanwhile.
#include "platform/messages.h"

#include <chrono>
#include <functional>

namespace kronvel::test {

// Dispatches messages until the condition holds; false after a generous bound.
inline bool PumpUntil(const std::function<bool()>& condition, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        PumpMessages(0.02);
    }
    return true;
}

} // namespace kronvel::test
