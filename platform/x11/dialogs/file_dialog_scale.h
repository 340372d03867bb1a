#pragma once
// Internal: the file chooser at the desktop's scale. The chooser is FLTK's own window, drawn by
// FLTK's own widgets: it grows by FLTK's own sizing, every widget's place and size and every
// text N times as large, and follows each change of N while it shows.
#include "platform/x11/desktop/desktop_scale.h"

#include <FL/Enumerations.H>
#include <FL/Fl_Window.H>

#include <vector>

namespace kronvel {

class ChooserScale : private ScaleFollower {
  public:
    // Takes the window's sizes as made, for N = 1, and applies the desktop's N.
    explicit ChooserScale(Fl_Window& window);

  private:
    struct Part {
        Fl_Widget* Widget;
        int X, Y, W, H;
        Fl_Fontsize Label, Text;
    };

    void ScaleChanged(int scale) override;
    void Apply(int scale);

    Fl_Window& window;
    int designW, designH;
    std::vector<Part> parts; // each group before what it holds
};

} // namespace kronvel
