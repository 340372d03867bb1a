#pragma once
// The user's part in a dialog test under Wine: real input through SendInput, from a thread of its
// own (test::Driver) while the test's thread runs the modal loop. All input goes through the one
// input queue, so it arrives in the order it was sent.
#include "platform/win32/system/windows_api.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kronvel::test {

// The visible top-level window of exactly this caption, once there is one and it has the
// keyboard; nullptr after thirty seconds without (a first File Open loads the shell).
::HWND WaitForWindow(std::wstring_view caption);

// Whether the window went within ten seconds.
bool WaitUntilGone(::HWND window);

// A key, pressed while its modifier (VK_SHIFT, VK_CONTROL, VK_MENU) is held, when it has one.
struct Key {
    Key(WORD code) : Code(code) {}
    Key(WORD modifier, WORD code) : Modifier(modifier), Code(code) {}
    WORD Modifier = 0;
    WORD Code;
};

class User {
  public:
    explicit User(::HWND window) : window(window) {}

    // The pointer moves to the pixel of the window's client area, then the left button clicks.
    void Click(int x, int y) const;
    void Keys(std::initializer_list<Key> keys) const;
    void Type(std::wstring_view text) const;
    ::HWND Window() const { return window; }

  private:
    ::HWND window;
};

using Part = std::function<void(const User&)>;

// Plays the user in the window of this caption once it has the keyboard. A window that the part
// leaves open fails the test and is cancelled.
void Play(std::wstring_view caption, const Part& part);

std::wstring Wide(std::string_view utf8);

} // namespace kronvel::test
