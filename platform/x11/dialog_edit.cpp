#include "platform/x11/dialog_edit.h"

#include "platform/x11/bwcc_look.h"

namespace kronvel {

DialogEdit::DialogEdit(int x, int y, int w, int h) : Fl_Input(x, y, w, h, nullptr) {
    box(FL_BORDER_BOX);
    color(FL_WHITE);
    textfont(bwcc::TextFont());
    textsize(bwcc::TextSize);
    // Enter belongs to the dialog's default button.
    when(FL_WHEN_NEVER);
}

} // namespace kronvel
