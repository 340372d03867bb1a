#pragma once
// What the dialog tests of every backend do as a user does, each backend's test support its own
// way (tests/platform/x11/dialog_user.cpp, tests/platform/win32/dialog_user.cpp): keys, typing
// and clicks at places of the dialog's client area. Both backends lay a dialog out at two pixels
// to the dialog unit, so a place is the same on both.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kronvel::test {

// The keys the tests press; Shift and Control are only ever held.
enum class Key : uint8_t {
    Return,
    Escape,
    Tab,
    Space,
    End,
    Home,
    Right,
    C,
    V,
    Y,
    N,
    Shift,
    Control
};

// A key, pressed while another is held when it has one.
struct Stroke {
    Stroke(Key key) : Pressed(key) {}
    Stroke(Key held, Key key) : Held(held), Pressed(key) {}
    std::optional<Key> Held;
    Key Pressed;
};

// The user in one window that has the keyboard. A step that the backend could not play fails
// the test.
class DialogUser {
  public:
    // The window as its backend names it: an X window's id, or a window handle.
    explicit DialogUser(std::uintptr_t window) : window(window) {}

    // Each key down and up, in order.
    void Press(const std::vector<Stroke>& keys) const;
    // UTF-8, as the keyboard types it.
    void Type(std::string_view text) const;
    // The pointer moves to the pixel of the window's client area, then the left button clicks.
    void Click(int x, int y) const;
    // As the window manager's close button asks (X11), or the system's close keys (Windows).
    void AskToClose() const;
    // The texts that the window's controls show, where the backend can read them; the X11
    // backend's message boxes draw theirs themselves.
    std::optional<std::vector<std::string>> Texts() const;

    std::uintptr_t Window() const { return window; }

  private:
    std::uintptr_t window;
};

using UserPart = std::function<void(const DialogUser&)>;

// Plays the user in the visible window of exactly this caption once it has the keyboard, then
// waits for the window to go. False, with a failure, when none came or it stayed open; a window
// left open is closed.
bool Play(std::string_view caption, const UserPart& part);

} // namespace kronvel::test
