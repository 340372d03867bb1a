#include "platform/x11/dialogs/bwcc_dialog.h"

#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/Fl.H>

namespace kronvel {

BwccDialogFace::BwccDialogFace(int w, int h, const char* caption) : ScaledWindow(w, h) {
    copy_label(caption);
    box(FL_FLAT_BOX);
    color(bwcc::Face());
    FitScreen();
}

// FLTK's own groups would move the focus on an Enter that no control takes.
int BwccDialogFace::handle(int event) {
    const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
    if (event == FL_SHORTCUT && enter && OnEnter) {
        OnEnter();
        return 1;
    }
    return ScaledWindow::handle(event);
}

} // namespace kronvel
