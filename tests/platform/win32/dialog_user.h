#pragma once
// The user's part in a dialog test under Wine: real input through SendInput, from a thread of its
// own (test::UserThread) while the test's thread runs the modal loop. All input goes through the
// one input queue, so it arrives in the order it was sent. Besides what every backend's dialog
// tests do (tests/platform/contract/dialog_user.h), the system's own window is at hand.
#include "platform/win32/system/windows_api.h"
#include "tests/platform/contract/dialog_user.h"

#include <string>
#include <string_view>

namespace kronvel::test {

// The visible top-level window of exactly this caption, once there is one and it has the
// keyboard; nullptr after thirty seconds without (a first File Open loads the shell).
::HWND WaitForWindow(std::wstring_view caption);

// Whether the window went within ten seconds.
bool WaitUntilGone(::HWND window);

// The system's window that the user plays in.
inline ::HWND NativeWindow(const DialogUser& user) {
    return reinterpret_cast<::HWND>(user.Window());
}

std::wstring Wide(std::string_view utf8);

} // namespace kronvel::test
