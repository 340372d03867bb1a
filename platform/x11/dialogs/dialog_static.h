#pragma once
// Internal: standard static text on the dialog's face, left-aligned or centred.
#include <FL/Fl_Box.H>

namespace kronvel {

class DialogStatic : public Fl_Box {
  public:
    DialogStatic(int x, int y, int w, int h, const char* text, bool centred);
};

} // namespace kronvel
