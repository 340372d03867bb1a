#include "platform/x11/desktop/font.h"

#include <FL/Fl.H>

namespace kronvel {

Fl_Font SystemFont() {
    // A leading 'B' asks FLTK's Xft back end for the bold weight of the family.
    static const Fl_Font font = [] {
        Fl::set_font(FL_FREE_FONT, "BDejaVu Sans");
        return FL_FREE_FONT;
    }();
    return font;
}

} // namespace kronvel
