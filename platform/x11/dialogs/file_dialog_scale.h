#pragma once
// Internal: the file chooser at the desktop's scale. The chooser is FLTK's own window of FLTK's
// own widgets; its widgets move into a face that fills the window and shows them at the design's
// size enlarged, each pixel an N x N block, as every dialog of ours shows (ScaledWindow): all of
// it grows by N, its path strip, its drop-down's button and its lines too. N is the desktop's,
// or as much of it as lets the chooser fit on the screen, and follows each change while it shows.
#include "platform/x11/desktop/scaled_window.h"

#include <FL/Fl_Window.H>

namespace kronvel {

class ChooserFace : public ScaledWindow {
  public:
    // Takes the chooser window's widgets, as made for N = 1, and becomes its one child; the
    // window takes the face's size. The window owns it.
    explicit ChooserFace(Fl_Window& chooser);

  protected:
    // The chooser's window takes the new size, on the screen as a dialog does.
    void Rescaled() override;

  private:
    Fl_Window& chooser;
};

} // namespace kronvel
