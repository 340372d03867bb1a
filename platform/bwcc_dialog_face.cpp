/*
 * A flat dialog window that calls OnEnter for an Enter key nothing inside it has used.
 */
#include "platform/bwcc_dialog_face.h"

#include "platform/bwcc_look.h"

#include <FL/Fl.H>

namespace kronvel {

BwccDialogFace::BwccDialogFace(int w, int h, const char* caption) : Fl_Double_Window(w, h) {
    copy_label(caption);
    box(FL_FLAT_BOX);
    color(bwcc::Face());
}

int BwccDialogFace::handle(int event) {
    // The children go first, so an Enter that one of them takes never reaches OnEnter.
    if (Fl_Double_Window::handle(event))
        return 1;
    const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
    if (event == FL_SHORTCUT && enter && OnEnter) {
        OnEnter();
        return 1;
    }
    return 0;
}

} // namespace kronvel
