/*
 * Converts between the system's edge rectangles and position-and-size ones, and finds the whole
 * monitor or the work area around a place, both through one monitor lookup.
 */
#include "platform/win32/desktop/screen_room.h"

namespace kronvel {
namespace {

std::optional<MONITORINFO> MonitorNear(const RECT& place) {
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is set beforehand.
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor))
        return std::nullopt;
    return monitor;
}

} // namespace

ScreenRect AsScreenRect(const RECT& rect) {
    // Left 100 and right 300 give X 100 and W 200.
    return {int(rect.left), int(rect.top), int(rect.right - rect.left),
            int(rect.bottom - rect.top)};
}

RECT AsRect(const ScreenRect& place) {
    return {place.X, place.Y, place.X + place.W, place.Y + place.H};
}

std::optional<ScreenRect> MonitorHolding(const RECT& place) {
    const auto monitor = MonitorNear(place);
    if (!monitor || !WhollyIn(AsScreenRect(place), AsScreenRect(monitor->rcMonitor)))
        return std::nullopt;
    return AsScreenRect(monitor->rcMonitor);
}

ScreenRect WorkAreaNear(const RECT& place) {
    const auto monitor = MonitorNear(place);
    // When the monitor query fails, the place itself is the answer.
    return monitor ? AsScreenRect(monitor->rcWork) : AsScreenRect(place);
}

} // namespace kronvel
