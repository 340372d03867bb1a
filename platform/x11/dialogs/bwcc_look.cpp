#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/fl_draw.H>

namespace kronvel::bwcc {

void DrawFocusRing(int x, int y, int w, int h) {
    fl_color(FL_BLACK);
    fl_line_style(FL_DOT);
    fl_rect(x, y, w, h);
    fl_line_style(0);
}

void DrawTextFocusRing(int x, int y, int w, int h) {
    DrawFocusRing(x - look::FocusRingMarginX, y - look::FocusRingMarginY,
                  w + 2 * look::FocusRingMarginX, h + 2 * look::FocusRingMarginY);
}

} // namespace kronvel::bwcc
