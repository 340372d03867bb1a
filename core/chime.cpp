#include "core/chime.h"

#include <cstdlib>

namespace kronvel {
namespace {

bool IsSet(uint16_t flag) {
    return flag == 1;
}

// Every-N chimes are anchored to the full hour. An interval of 0 has no chime minutes and no
// others either: with it the every-N clause neither chimes nor re-arms.
bool EveryChimeMinute(int minute, int16_t interval) {
    return minute % std::abs(interval) == 0;
}

} // namespace

bool RearmDue(int minute, const Settings& settings, int16_t interval) {
    if (IsSet(settings.ChimeHourly) && minute != 0)
        return true;
    return IsSet(settings.ChimeEvery) && interval != 0 && !EveryChimeMinute(minute, interval);
}

bool ChimeDue(int minute, const Settings& settings, int16_t interval, bool armed) {
    if (settings.ChimeOff != 0)
        return false;
    if (!armed)
        return false;
    if (IsSet(settings.ChimeHourly) && minute == 0)
        return true;
    return IsSet(settings.ChimeEvery) && interval != 0 && EveryChimeMinute(minute, interval);
}

} // namespace kronvel
