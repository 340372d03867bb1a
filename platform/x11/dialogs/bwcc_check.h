#pragma once
// Internal: the "BorCheck" check box, a square of our own drawing with its text to the right.
#include <FL/Fl_Button.H>

namespace kronvel {

class BwccCheck : public Fl_Button {
  public:
    BwccCheck(int x, int y, int w, int h, const char* text);

  protected:
    void draw() override;
};

} // namespace kronvel
