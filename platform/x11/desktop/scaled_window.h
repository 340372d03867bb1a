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
    ~ScaledWindow() override;

    int Scale() const { return scale; }
    int DesignW() const { return designW; }
    int DesignH() const { return designH; }
    // The window at the screen place (x, y), `w` x `h` design pixels.
    void PlaceDesign(int x, int y, int w, int h);
    // A dialog's scale from now on: the desktop's, or as much of it as lets the dialog and its
    // frame fit in the work area of its screen (of the pointer's, before it shows).
    void FitScreen();
    // The window, a child at (0, 0), fills `window`: the pointer on that one reaches its widgets.
    void Fill(Fl_Window& window);

  protected:
    // Draws the window in design pixels where FLTK draws now: by default its box and widgets.
    virtual void DrawDesign();
    // The desktop's scale changed: the window takes its new size. A dialog wholly in its
    // screen's work area before, frame and all, keeps the corner nearest to the area's edges and
    // stays wholly in it; any other keeps its top-left corner.
    virtual void Rescaled();

    void draw() override;

  private:
    void ScaleChanged(int newScale) override;
    void MadeAtScale();
    // The scale the window takes at this scale of the desktop's.
    int Taken(int desktopScale);

    bool fitsScreen = false;
    int scale;
    int designW;
    int designH;
    Surface design; // the picture at the design's size, while N > 1
};

} // namespace kronvel
