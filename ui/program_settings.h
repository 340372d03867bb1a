#pragma once
// The one settings record of the running program. It belongs to no window: the bar fills,
// loads, saves and moves it, and the Setup dialog edits it.
#include "core/settings.h"

namespace kronvel {

extern Settings ProgramSettings;

} // namespace kronvel
