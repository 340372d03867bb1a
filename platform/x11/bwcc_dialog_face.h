#pragma once
// Internal: the "BorDlg" dialog window, a light grey face with a caption and no system menu.
// Enter that no control takes is OK; Escape and the window manager's close
// button run the window's callback.
#include <FL/Fl_Double_Window.H>

#include <functional>

namespace kronvel {

class BwccDialogFace : public Fl_Double_Window {
  public:
    BwccDialogFace(int w, int h, const char* caption);

    std::function<void()> OnEnter;

    int handle(int event) override;
};

} // namespace kronvel
