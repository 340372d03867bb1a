#include "platform/x11/desktop/display.h"
#include "platform/x11/desktop/toolkit_home.h"

#include <FL/Fl.H>
#include <FL/x.H>

namespace kronvel {

bool OpenDisplay() {
    // FLTK's own opening ends the program when there is no display; ask X first.
    static const bool opened = [] {
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            return false;
        }
        fl_open_display(display);
        ReadToolkitOptions();
        return true;
    }();
    return opened;
}

} // namespace kronvel
