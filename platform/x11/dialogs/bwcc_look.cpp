/*
 * Draws the label that the check box and radio button share, with a dotted ring around its text
 * while the control has the focus.
 */
#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

namespace kronvel::bwcc {

void DrawFocusRing(int x, int y, int w, int h) {
    fl_color(FL_BLACK);
    fl_line_style(FL_DOT);
    fl_rect(x, y, w, h);
    // The line style outlasts this call: without the reset, later lines would be dotted too.
    fl_line_style(0);
}

void DrawTextFocusRing(int x, int y, int w, int h) {
    DrawFocusRing(x - look::FocusRingMarginX, y - look::FocusRingMarginY,
                  w + 2 * look::FocusRingMarginX, h + 2 * look::FocusRingMarginY);
}

void DrawMarkLabel(const Fl_Widget& control) {
    const int x = control.x() + look::MarkSize + look::MarkTextGap;
    int w = 0, h = 0;
    fl_font(control.labelfont(), control.labelsize());
    // A width of 0 going in means no wrapping; measuring uses the current font, so fl_font comes
    // first.
    fl_measure(control.label(), w, h, 0);
    fl_color(control.active_r() ? FL_BLACK : Shadow());
    fl_draw(control.label(), x, control.y(), control.w() - look::MarkSize - look::MarkTextGap,
            control.h(), FL_ALIGN_LEFT | FL_ALIGN_CLIP, nullptr, 0);
    if (Fl::focus() == &control)
        DrawTextFocusRing(x, control.y() + (control.h() - h) / 2, w, h);
}

} // namespace kronvel::bwcc
