/*
 * Draws a diamond mark with a label, and takes the mouse and space bar itself instead of leaving
 * them to Fl_Button. A release over the button or a space goes through Choose, which settles the
 * group's values before the callback runs. Drawing then fills the mark from the value.
 */
#include "platform/x11/dialogs/bwcc_radio.h"

#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/fl_draw.H>

namespace kronvel {

BwccRadio::BwccRadio(int x, int y, int w, int h, const char* text, int group)
    : Fl_Button(x, y, w, h, nullptr), group(group) {
    copy_label(text);
    box(FL_FLAT_BOX);
    color(bwcc::Face());
    labelfont(bwcc::TextFont());
    labelsize(bwcc::TextSize);
}

int BwccRadio::handle(int event) {
    switch (event) {
    case FL_PUSH:
        if (Fl::visible_focus() && visible_focus())
            take_focus();
        // Taking the push makes FLTK send the drag and release here; a release outside changes
        // nothing.
        return 1;
    case FL_DRAG:
        return 1;
    case FL_RELEASE:
        if (Fl::event_inside(this))
            Choose();
        return 1;
    case FL_KEYBOARD:
        if (Fl::focus() == this && Fl::event_key() == ' ') {
            Choose();
            return 1;
        }
        return 0;
    case FL_SHORTCUT:
        return 0;
    default:
        return Fl_Button::handle(event);
    }
}

void BwccRadio::Choose() {
    Fl_Group* owner = parent();
    for (int i = 0; owner && i < owner->children(); ++i) {
        auto* other = dynamic_cast<BwccRadio*>(owner->child(i));
        if (other && other != this && other->group == group)
            other->value(0);
    }
    value(1);
    // Last, so the callback finds the group settled; it runs even when this button was already on.
    do_callback();
}

void BwccRadio::draw() {
    fl_color(bwcc::Face());
    fl_rectf(x(), y(), w(), h());

    const int r = look::MarkSize / 2;
    const int cx = x() + r;
    const int cy = y() + h() / 2;
    fl_color(bwcc::Light());
    fl_polygon(cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy);
    fl_color(FL_BLACK);
    fl_loop(cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy);
    if (value()) {
        fl_color(FL_BLACK);
        // Each tip lies 3 pixels nearer the centre than the outline's: an r of 6 would leave 3.
        fl_polygon(cx, cy - r + 3, cx + r - 3, cy, cx, cy + r - 3, cx - r + 3, cy);
    }

    bwcc::DrawMarkLabel(*this);
}

} // namespace kronvel
