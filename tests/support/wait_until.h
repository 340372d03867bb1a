#pragma once
// Waiting in a test for what another process or thread does.
#include <chrono>
#include <functional>
#include <thread>

namespace kronvel::test {

inline constexpr double Patience = 30; // seconds any awaited condition may take

// Polls until `done` holds; false when the bound passes first.
inline bool WaitUntil(double seconds, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace kronvel::test
