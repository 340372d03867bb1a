#pragma once
// Internal: the standard push button, raised grey with its text centred; the default button
// wears a black ring.
#include <FL/Fl_Button.H>

namespace kronvel {

class DialogPushButton : public Fl_Button {
  public:
    DialogPushButton(int x, int y, int w, int h, const char* text, bool isDefault);

  protected:
    void draw() override;

  private:
    bool isDefault;
};

} // namespace kronvel
