#pragma once
#include "core/status_line.h"

namespace kronvel {

// The local date and time, in the process's time zone.
ClockReading ReadClock();

} // namespace kronvel
