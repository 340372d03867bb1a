#include "platform/clock.h"

#include <ctime>

namespace kronvel {

// The C library reads the system's zone again only when asked: each reading asks, so a zone
// changed while the bar runs (a laptop that travels, a user's choice) shows at the next tick.
// With the zone unchanged the asking costs one look at the zone file's status.
ClockReading ReadClock() {
    tzset();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {uint16_t(local.tm_wday), uint16_t(local.tm_mon + 1), uint16_t(local.tm_mday),
            uint16_t(local.tm_hour), uint16_t(local.tm_min)};
}

} // namespace kronvel
