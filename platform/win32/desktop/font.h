#pragma once
// Internal: the system font, the face of the bar's line, of every context's text and of every
// dialog control's text. The system's own is too wide for the bar.
#include "platform/win32/system/windows_api.h"

namespace kronvel {

// Tahoma Bold at the largest pixel height, of 11 and below, at which a long line of the bar
// ("Wednesday, September 30 - 12:05 AM 24102345 23890123") fits between x 8 and x 304 and one
// cell fits rows 3 to 19. At the desktop's scale N: of 11 N and below, fitting N times that room.
// Made at the first use of each scale and kept for the run.
::HFONT SystemFont(int scale = 1);

} // namespace kronvel
