/*
 * Sets up a flat box in the face colour with its own copy of the text, which is clipped at the
 * box's edges.
 */
#include "platform/x11/dialogs/dialog_static.h"

#include "platform/x11/dialogs/bwcc_look.h"

namespace kronvel {

DialogStatic::DialogStatic(int x, int y, int w, int h, const char* text, bool centred)
    : Fl_Box(x, y, w, h, nullptr) {
    copy_label(text);
    box(FL_FLAT_BOX);
    color(bwcc::Face());
    labelfont(bwcc::TextFont());
    labelsize(bwcc::TextSize);
    align((centred ? FL_ALIGN_CENTER : FL_ALIGN_LEFT) | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
}

} // namespace kronvel
