#pragma once
// Internal: a top-level window of ours at the desktop's scale N. Its widgets keep the design's
// places and sizes and draw in the design's pixels into a picture of the design's size; the
// screen shows that picture enlarged, each pixel an N x N block of the same colour. The window on
// the screen is N times the design's size at its screen place; the pointer's places on it reach
// its widgets divided by N. At N = 1 it draws straight to the screen, as any FLTK window.
#include "platform/x11/desktop/desktop_scale.h"
#include "platform/x11/desktop/surface.h"

#include <FL/Fl_Double_Window.H>

namespace kronvel {

class ScaledWindow : public Fl_Double_Window, private ScaleFollower {
  public:
    // `w` x `h` design pixels; (x, y) a screen place.
    ScaledWindow(int x, int y, int w, int h, const char* label = nullptr);
    ScaledWindow(int w, int h, const char* label = nullptr);

    int Scale() const { return scale; }
    int DesignW() const { return designW; }
    int DesignH() const { return designH; }
    // The window at the screen place (x, y), `w` x `h` design pixels.
    void PlaceDesign(int x, int y, int w, int h);

  protected:
    // Draws the window in design pixels where FLTK draws now: by default its box and widgets.
    virtual void DrawDesign();
    // The desktop's scale changed: the window takes its new size, its top-left corner kept.
    virtual void Rescaled();

    void draw() override;

  private:
    void ScaleChanged(int newScale) override;
    void MadeAtScale();

    int scale;
    int designW;
    int designH;
    Surface design; // the picture at the design's size, while N > 1
};

} // namespace kronvel
