#pragma once
#include <cstdint>

namespace kronvel {

// The chime interval as the user typed it, read as a signed 16-bit number; 0 when not a number.
int16_t IntervalValue(const char* text);

} // namespace kronvel
