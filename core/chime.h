#pragma once
// Whether a minute re-arms the chime and whether it plays it.
#include "core/settings.h"

#include <cstdint>

namespace kronvel {

bool RearmDue(int minute, const Settings& settings, int16_t interval);
bool ChimeDue(int minute, const Settings& settings, int16_t interval, bool armed);

} // namespace kronvel
