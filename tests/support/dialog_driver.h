#pragma once
// The user's part in a dialog test: real X input through xdotool, from a thread of its own while
// the test's thread runs the modal loop.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kronvel::test {

// xdotool with these arguments; its standard output, or nothing when it failed or took longer
// than 30 seconds.
std::optional<std::string> Xdotool(const std::string& arguments);

// Waits for the visible window of exactly this caption, gives it the keyboard and runs the
// xdotool commands one by one, %1 standing for the window: {"key Tab space", "type abc",
// "mousemove --window %1 20 30 click 1"}. One command each, as "type" takes all that follows.
bool ActOn(const std::string& caption, const std::vector<std::string>& commands);

// The X window id of the visible window of exactly this caption, once there is one.
std::optional<std::string> WindowNamed(const std::string& caption);

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgb;
    uint32_t At(int x, int y) const; // 0xRRGGBB
};

// The window as the X server shows it, also saved as a PNG file at `path`.
std::optional<Picture> Capture(const std::string& windowId, const std::string& path);

// Runs `part` on its own thread from construction until destruction.
class Driver {
  public:
    explicit Driver(std::function<void()> part) : thread(std::move(part)) {}
    ~Driver() { thread.join(); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

  private:
    std::thread thread;
};

} // namespace kronvel::test
