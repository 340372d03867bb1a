/*
 * Draws a push button either from pictures or as a bevelled grey face, and lets the default button
 * answer Enter. A normal picture decides which of the two draw uses; SetPictures fills the gaps
 * beforehand, so draw picks one without a null check. The pictures are bare pointers that are not
 * freed here, so they must outlive the button.
 */
#include "platform/x11/desktop/bor_button.h"

#include "platform/x11/desktop/font.h"
#include "platform/x11/desktop/look_colours.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace kronvel {
BorButton::BorButton(int x, int y, int w, int h, const char* label) : Fl_Button(x, y, w, h) {
    copy_label(label);
    labelfont(SystemFont());
    labelsize(SystemFontSize);
    box(FL_NO_BOX);
}

void BorButton::SetDefault(bool value) {
    isDefault = value;
    redraw();
}

void BorButton::SetPictures(Fl_Image* normalPicture, Fl_Image* pressedPicture,
                            Fl_Image* focusedPicture) {
    normal = normalPicture;
    pressed = pressedPicture ? pressedPicture : normalPicture;
    focused = focusedPicture ? focusedPicture : normalPicture;
    if (normal) {
        size(normal->w(), normal->h());
    }
    redraw();
}

int BorButton::handle(int event) {
    // FLTK sends FL_SHORTCUT for a key that the focused widget did not take, so a control that
    // uses Enter itself keeps it. active_r also asks the parents, so a button in a disabled group
    // does not fire.
    if (event == FL_SHORTCUT && isDefault && active_r() &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        do_callback();
        return 1;
    }
    return Fl_Button::handle(event);
}

void BorButton::draw() {
    const bool down = value() != 0;
    if (normal) {
        // Being held down goes before having the focus.
        Fl_Image* picture = down ? pressed : Fl::focus() == this ? focused : normal;
        picture->draw(x(), y());
        return;
    }
    DrawFace(down);
}

void BorButton::DrawFace(bool down) {
    const int X = x(), Y = y(), W = w(), H = h();
    fl_color(FlColour(look::Face));
    fl_rectf(X, Y, W, H);
    fl_color(FL_BLACK);
    fl_rect(X, Y, W, H);
    const int ring = isDefault ? 2 : 1;
    if (isDefault) {
        fl_rect(X + 1, Y + 1, W - 2, H - 2);
    }
    // The corners of the bevel, inside the outline: a default button of 80 by 26 at 0, 0 has a
    // ring of 2, so left and top are 2, right is 77 and bottom is 23.
    const int left = X + ring, top = Y + ring, right = X + W - 1 - ring, bottom = Y + H - 1 - ring;
    if (down) {
        fl_color(FlColour(look::Shadow));
        fl_xyline(left, top, right);
        fl_yxline(left, top, bottom);
    } else {
        fl_color(FL_WHITE);
        fl_xyline(left, top, right - 1);
        fl_xyline(left, top + 1, right - 2);
        fl_yxline(left, top, bottom - 1);
        fl_yxline(left + 1, top, bottom - 2);
        fl_color(FlColour(look::Shadow));
        fl_xyline(left, bottom, right);
        fl_xyline(left + 1, bottom - 1, right);
        fl_yxline(right, top, bottom);
        fl_yxline(right - 1, top + 1, bottom);
    }
    const int shift = down ? 1 : 0;
    fl_font(labelfont(), labelsize());
    fl_color(active_r() ? FL_BLACK : FlColour(look::Shadow));
    fl_draw(label(), X + shift, Y + shift, W, H, FL_ALIGN_CENTER);
    if (Fl::focus() == this && visible_focus()) {
        int textW = 0, textH = 0;
        fl_measure(label(), textW, textH);
        fl_color(FL_BLACK);
        fl_line_style(FL_DOT);
        fl_rect(X + (W - textW) / 2 - 3 + shift, Y + (H - textH) / 2 - 1 + shift, textW + 6,
                textH + 2);
        // The line style is shared by all FLTK drawing; left dotted, it would carry over to the
        // next widget.
        fl_line_style(0);
    }
}

} // namespace kronvel
