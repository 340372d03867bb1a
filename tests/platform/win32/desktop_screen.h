#pragma once
// A user's keys, beside the mouse and the screen of every backend's tests, through the system's
// own input queue.
#include "tests/platform/contract/desktop_driver.h"

#include <cstdint>

namespace kronvel::test {

// A key down and up, to the window with the keyboard focus.
void TypeKey(uint16_t virtualKey);

} // namespace kronvel::test
