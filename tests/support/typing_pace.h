#pragma once
// How the tests type as a person would.

namespace kronvel::test {

// xdotool's command for it: xdotool waits half its delay after each key, so 150 ms a key.
inline constexpr const char* TypeByHandCommand = "type --delay 300 ";

} // namespace kronvel::test
