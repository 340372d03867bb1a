#pragma once
// Internal: the system font, the face of the bar's line, of every context's text and of every
// dialog control's text. The system's own is too wide for the bar.
#include "platform/win32/windows_api.h"

namespace kronvel {

// Tahoma Bold at the largest pixel height, of 11 and below, at which a long line of the bar
// ("Wednesday, September 30 - 12:05 AM 24102345 23890123") fits between x 8 and x 304 and one
// cell fits rows 3 to 19. Made at the first use and kept for the run.
::HFONT SystemFont();

} // namespace kronvel
