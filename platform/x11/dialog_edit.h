#pragma once
// Internal: the standard edit, one line of text in a white field with a thin border.
#include <FL/Fl_Input.H>

namespace kronvel {

class DialogEdit : public Fl_Input {
  public:
    DialogEdit(int x, int y, int w, int h);
};

} // namespace kronvel
