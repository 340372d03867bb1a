#pragma once
// Internal: how a Window object maps to its FLTK widget. Never include this from a public header.
//
// Every Window object gets its handle at construction and keeps it for life; the handle names a
// slot here that holds the object and, once Create has run, its widget. A top-level window (no
// WS_CHILD in its style) is a NativeTopLevel unless a maker says otherwise; a child window has a
// widget only when a maker gives it one (Button does; a control object of a dialog may bind the
// widget its template made with SetWidget). Create makes the widgets of the whole tree, parents
// before children, children inside their parent's group in child-list order, then runs Prepare
// bottom-up. The Window object owns the widget: its destruction hands the widget to
// Fl::delete_widget, so a window may go from inside its own widget's callback.
//
// Everything FLTK delivers (mouse, clicks, the close request) and every posted message reaches
// the object through Deliver, which runs Window::Dispatch and then releases the objects that
// DestroyWindowObject named meanwhile.
#include "platform/native_surface.h"
#include "platform/window.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>

#include <functional>

namespace kronvel {

// Makes the widget of a window inside the group that is current (for a top-level window: none),
// at the window's Attr place and size. nullptr when it cannot be made.
using NativeMaker = std::function<Fl_Widget*(Window& window)>;

class NativeWindows {
  public:
    static HWND Register(Window& window);
    static void Unregister(HWND handle);
    // Thread-safe: whether the handle names a live window object.
    static bool Exists(HWND handle);
    static Window* Find(HWND handle);

    static void SetMaker(Window& window, NativeMaker maker);
    // The window's widget: nullptr before Create and after destruction.
    static Fl_Widget* Widget(HWND handle);
    // Binds a widget made elsewhere (the window object then owns it).
    static void SetWidget(Window& window, Fl_Widget* widget);

    // Runs the window's handlers for the message, then the releases that fell due.
    static void Deliver(Window& window, Message& message);
    static void Deliver(HWND handle, Message& message);

    // The class the window registered (described once per class name at its first Create).
    static const WindowClass& ClassOf(Window& window);
    // The paint step of the window object.
    static void Paint(Window& window, HDC dc) { window.Paint(dc); }

    // Dispatch nesting: DestroyWindowObject defers while a handler runs.
    static bool InHandler();
    static void ScheduleRelease(Window* window);
    static void Forget(Window* window);

    static bool CreateTree(Window& window);
};

// The window that SetCapture named, 0 when none.
HWND CapturedWindow();

// The widget of a top-level window: a double-buffered FLTK window over a backing store.
// Drawing contexts draw into the store; draw() runs the paint cycle when the window needs
// painting (erase with the class background, then the paint step), then copies the store to the
// screen and draws the child widgets over it. A covered and uncovered window shows the store.
// Mouse events on the window's own surface (not on a child) become WM_LBUTTONDOWN, WM_MOUSEMOVE
// and WM_LBUTTONUP; the window manager's close request becomes WM_CLOSE; Escape does nothing.
// A dialog may derive from it and replace the callback (Fl_Widget::callback) to take Escape.
class NativeTopLevel : public Fl_Double_Window {
  public:
    explicit NativeTopLevel(Window& window);
    ~NativeTopLevel() override;

    HWND Handle() const { return hwnd; }
    Surface& Store() { return store; }
    // Places the window exactly, also off the screen; FLTK would pull it back on.
    void Place(int x, int y, int w, int h);
    // The whole window needs the paint cycle.
    void Invalidate();
    // Shows the store on the screen now (outside the paint cycle).
    void ShowStore();
    bool Painting() const { return painting; }

    void show() override;
    int handle(int event) override;

  protected:
    void draw() override;

  private:
    void PaintCycle();
    bool MouseMessage(int event);

    HWND hwnd;
    Surface store;
    bool needsPaint = true;
    bool painting = false;
};

} // namespace kronvel
