/*
 * Draws a push button whose look follows its pressed, default, active and focus states, all read
 * afresh at each draw.
 */
#include "platform/x11/dialogs/dialog_push_button.h"

#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace kronvel {

DialogPushButton::DialogPushButton(int x, int y, int w, int h, const char* text, bool isDefault)
    : Fl_Button(x, y, w, h, nullptr), isDefault(isDefault) {
    copy_label(text);
    box(FL_UP_BOX);
    down_box(FL_DOWN_BOX);
    color(bwcc::Face());
    labelfont(bwcc::TextFont());
    labelsize(bwcc::TextSize);
}

void DialogPushButton::draw() {
    int bx = x(), by = y(), bw = w(), bh = h();
    if (isDefault) {
        // The ring takes one pixel on each side: an 80 x 30 button keeps a 78 x 28 face, and
        // everything after this is placed from that face.
        fl_color(FL_BLACK);
        fl_rect(bx, by, bw, bh);
        ++bx, ++by, bw -= 2, bh -= 2;
    }
    draw_box(value() ? down_box() : box(), bx, by, bw, bh, color());
    fl_font(labelfont(), labelsize());
    fl_color(active_r() ? FL_BLACK : bwcc::Shadow());
    // The text moves one pixel right and down while pressed; the focus ring stays put.
    const int shift = value() ? 1 : 0;
    fl_draw(label(), bx + shift, by + shift, bw, bh, FL_ALIGN_CENTER | FL_ALIGN_CLIP, nullptr, 0);
    if (Fl::focus() == this)
        bwcc::DrawFocusRing(bx + look::PushButtonFocusInset, by + look::PushButtonFocusInset,
                            bw - 2 * look::PushButtonFocusInset,
                            bh - 2 * look::PushButtonFocusInset);
}

} // namespace kronvel
