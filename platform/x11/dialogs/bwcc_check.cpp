/*
 * Draws a square mark and its label on a flat face, leaving the toggling to Fl_Button and the text
 * and focus ring to DrawMarkLabel.
 */
#include "platform/x11/dialogs/bwcc_check.h"

#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/fl_draw.H>

namespace kronvel {

BwccCheck::BwccCheck(int x, int y, int w, int h, const char* text)
    : Fl_Button(x, y, w, h, nullptr) {
    copy_label(text);
    type(FL_TOGGLE_BUTTON);
    box(FL_FLAT_BOX);
    color(bwcc::Face());
    labelfont(bwcc::TextFont());
    labelsize(bwcc::TextSize);
}

void BwccCheck::draw() {
    fl_color(bwcc::Face());
    fl_rectf(x(), y(), w(), h());

    const int sx = x();
    const int sy = y() + (h() - look::MarkSize) / 2;
    fl_color(bwcc::Light());
    fl_rectf(sx, sy, look::MarkSize, look::MarkSize);
    fl_color(bwcc::Shadow());
    fl_xyline(sx, sy, sx + look::MarkSize - 1);
    fl_yxline(sx, sy, sy + look::MarkSize - 1);
    fl_color(FL_BLACK);
    // Starts one pixel in but ends on the square's last pixel, so the shadow stays visible at the
    // top and left only.
    fl_rect(sx + 1, sy + 1, look::MarkSize - 1, look::MarkSize - 1);
    if (value()) {
        // A tick of two strokes, three pixels thick.
        for (int t = 0; t < 3; ++t) {
            // The strokes meet at sx + 5; their offsets, 3 to 9 both ways, do not follow MarkSize.
            fl_line(sx + 3, sy + 5 + t, sx + 5, sy + 7 + t);
            fl_line(sx + 5, sy + 7 + t, sx + 9, sy + 3 + t);
        }
    }

    bwcc::DrawMarkLabel(*this);
}

} // namespace kronvel
