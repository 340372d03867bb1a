#pragma once
// Internal: the "BorRadio" radio button, a diamond of our own drawing with its text to the right.
// Choosing one with the mouse or the space bar clears the others of its group; setting its value
// from code touches no other, so any combination can be shown.
#include <FL/Fl_Button.H>

namespace kronvel {

class BwccRadio : public Fl_Button {
  public:
    // Radio buttons of one parent with the same group number form one group.
    BwccRadio(int x, int y, int w, int h, const char* text, int group);

    int handle(int event) override;

  protected:
    void draw() override;

  private:
    void Choose();
    int group;
};

} // namespace kronvel
