#pragma once
// Internal: the room that windows of ours have on the monitors, in the system's rectangles.
#include "platform/screen_place.h"
#include "platform/win32/system/windows_api.h"

#include <optional>

namespace kronvel {

ScreenRect AsScreenRect(const RECT& rect);
RECT AsRect(const ScreenRect& place);

// The monitor that holds the place wholly, if one does.
std::optional<ScreenRect> MonitorHolding(const RECT& place);
// The work area of the monitor nearest to the place.
ScreenRect WorkAreaNear(const RECT& place);

} // namespace kronvel
