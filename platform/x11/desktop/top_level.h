#pragma once
// Internal: the widget of a top-level window object.
#include "platform/handles.h"
#include "platform/window.h"
#include "platform/x11/desktop/scaled_window.h"
#include "platform/x11/desktop/surface.h"

namespace kronvel {

// The widget of a top-level window: a double-buffered FLTK window over a backing store of the
// window's size in design pixels, shown at the desktop's scale (ScaledWindow). Drawing contexts
// draw into the store; drawing runs the paint cycle when the window needs painting (erase with
// the class background, then the paint step), then copies the store out and draws the child
// widgets over it. A covered and uncovered window shows the store. Mouse events on the window's
// own surface (not on a child) become WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP, their
// places in screen pixels from the window's corner, the unit of its screen place: a drag adds
// the pointer's way to that place. At a new scale a window wholly on a screen stays wholly on
// it. The window manager's close request becomes WM_CLOSE; Escape
// does nothing. A dialog may derive from it and replace the callback (Fl_Widget::callback) to
// take Escape.
class TopLevel : public ScaledWindow {
  public:
    explicit TopLevel(Window& window);
    ~TopLevel() override;

    HWND Handle() const { return hwnd; }
    Surface& Store() { return store; }
    // Places the window exactly at the screen place (x, y), also off the screen (FLTK would pull
    // it back on), `w` x `h` design pixels.
    void Place(int x, int y, int w, int h);
    // The whole window needs the paint cycle.
    void Invalidate();
    // Shows the store on the screen now (outside the paint cycle).
    void ShowStore();
    bool Painting() const { return painting; }

    void show() override;
    int handle(int event) override;

  protected:
    void DrawDesign() override;
    void Rescaled() override;

  private:
    void PaintCycle();
    bool MouseMessage(int event);

    HWND hwnd;
    Surface store;
    bool needsPaint = true;
    bool painting = false;
};

} // namespace kronvel
