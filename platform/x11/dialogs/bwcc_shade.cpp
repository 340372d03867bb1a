/*
 * Draws a horizontal groove, a vertical groove or a frame with an optional caption, as the kind
 * says. Shadow and light lines side by side make each look cut into the face. Only the strip
 * behind a caption is filled.
 */
#include "platform/x11/dialogs/bwcc_shade.h"

#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/fl_draw.H>

namespace kronvel {

namespace {

constexpr int CaptionIndent = 8;

// A groove: a shadow line with a light line one pixel below or to the right of it.
void EngravedRect(int x, int y, int w, int h) {
    // Light goes first, so the shadow wins where they cross. With w 10 the shadow spans columns 0
    // to 8, the light 1 to 9.
    fl_color(bwcc::Light());
    fl_rect(x + 1, y + 1, w - 1, h - 1);
    fl_color(bwcc::Shadow());
    fl_rect(x, y, w - 1, h - 1);
}

} // namespace

BwccShade::BwccShade(int x, int y, int w, int h, const char* text, Kind kind)
    : Fl_Widget(x, y, w, h, nullptr), kind(kind) {
    copy_label(text);
    box(FL_NO_BOX);
    align(FL_ALIGN_INSIDE);
    labelfont(bwcc::TextFont());
    labelsize(bwcc::TextSize);
}

void BwccShade::draw() {
    switch (kind) {
    case Kind::HorizontalDivider: {
        const int my = y() + h() / 2 - 1;
        fl_color(bwcc::Shadow());
        fl_xyline(x(), my, x() + w() - 1);
        fl_color(bwcc::Light());
        fl_xyline(x(), my + 1, x() + w() - 1);
        return;
    }
    case Kind::VerticalDivider: {
        const int mx = x() + w() / 2 - 1;
        fl_color(bwcc::Shadow());
        fl_yxline(mx, y(), y() + h() - 1);
        fl_color(bwcc::Light());
        fl_yxline(mx + 1, y(), y() + h() - 1);
        return;
    }
    case Kind::GroupBox:
        break;
    }
    const char* caption = label();
    fl_font(labelfont(), labelsize());
    const int lineY = caption && *caption ? y() + fl_height() / 2 : y();
    // The caption lowers the top edge but not the bottom: y 20, h 60 and font height 16 give top
    // 28 and height 52, still ending at 80.
    EngravedRect(x(), lineY, w(), y() + h() - lineY);
    if (caption && *caption) {
        int tw = 0, th = 0;
        fl_measure(caption, tw, th, 0);
        fl_color(bwcc::Face());
        // Breaks the groove behind the caption, two pixels wider on each side.
        fl_rectf(x() + CaptionIndent - 2, y(), tw + 4, th);
        fl_color(FL_BLACK);
        fl_draw(caption, x() + CaptionIndent, y(), tw, th, FL_ALIGN_LEFT, nullptr, 0);
    }
}

} // namespace kronvel
