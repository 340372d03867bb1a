#pragma once
// The user's part in a test of a modal loop: it plays on a thread of its own while the test's
// thread runs the loop.
#include <functional>
#include <thread>

namespace kronvel::test {

// Runs `part` on its own thread from construction until destruction.
class UserThread {
  public:
    explicit UserThread(std::function<void()> part) : thread(std::move(part)) {}
    ~UserThread() { thread.join(); }
    UserThread(const UserThread&) = delete;
    UserThread& operator=(const UserThread&) = delete;

  private:
    std::thread thread;
};

} // namespace kronvel::test
