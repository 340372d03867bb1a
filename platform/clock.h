#pragma once
#include "core/status_line.h"

namespace kronvel {

// The local date and time, in the system's time zone in force at this moment.
ClockReading ReadClock();

} // namespace kronvel
