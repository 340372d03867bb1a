#pragma once
#include <cstdint>

namespace kronvel {

// The system beep: a short tone through the audio output, the X bell where there is none.
// Never blocks.
bool MessageBeep(uint32_t type);

} // namespace kronvel
