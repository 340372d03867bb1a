#pragma once
#include <cstdint>

namespace kronvel {

// The system beep: a short tone through the audio output, the X bell where there is none.
// Returns as soon as the tone has started; false when neither sounds.
bool MessageBeep(uint32_t type);

} // namespace kronvel
