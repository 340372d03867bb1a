#pragma once
// Internal: the "BorDlg" dialog window, a light grey face with a caption and no system menu.
// Enter that no control takes is OK; Escape and the window manager's close
// button run the window's callback. It shows at the desktop's scale (ScaledWindow), or at as much
// of it as fits the screen.
#include "platform/x11/desktop/scaled_window.h"

#include <functional>

namespace kronvel {

class BwccDialogFace : public ScaledWindow {
  public:
    // `w` x `h` design pixels.
    BwccDialogFace(int w, int h, const char* caption);

    std::function<void()> OnEnter;

    int handle(int event) override;
};

} // namespace kronvel
