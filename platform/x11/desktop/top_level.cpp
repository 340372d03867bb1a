#include "platform/x11/desktop/top_level.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/resource_lookup.h"
#include "platform/styles.h"
#include "platform/window_registry.h"
#include "platform/x11/desktop/bitmaps.h"
#include "platform/x11/desktop/gdi_store.h"
#include "platform/x11/desktop/screen_room.h"
#include "platform/x11/desktop/window.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>

#include <algorithm>

namespace kronvel {
namespace {

inline constexpr uint16_t MK_LBUTTON = 0x0001;

// FLTK calls here for Escape, which does not close a window of ours; the window manager's close
// request is taken before FLTK sees it.
void IgnoreEscape(Fl_Widget*, void*) {}

// FLTK drops the window manager's close request to any window but the modal one while a modal
// window shows, and to every window while the mouse is held. The request becomes WM_CLOSE here.
int WatchCloseRequests(void* event, void*) {
    const auto& x = *static_cast<const XEvent*>(event);
    if (x.type != ClientMessage || x.xclient.format != 32) {
        return 0;
    }
    static const Atom protocols = XInternAtom(fl_display, "WM_PROTOCOLS", False);
    static const Atom deleteWindow = XInternAtom(fl_display, "WM_DELETE_WINDOW", False);
    if (x.xclient.message_type != protocols || Atom(x.xclient.data.l[0]) != deleteWindow) {
        return 0;
    }
    const auto* topLevel = dynamic_cast<TopLevel*>(fl_find(x.xclient.window));
    if (!topLevel) {
        return 0; // a dialog's own close is its Cancel, as FLTK hands it on
    }
    PostMessage(topLevel->Handle(), WM_CLOSE, 0, 0);
    return 1;
}

// Screen position of the window's client area, from the places the objects hold: FLTK's own
// idea of a window's position lags behind a fast series of moves.
void ClientOrigin(const Window& window, int& x, int& y) {
    x = window.Attr.X;
    y = window.Attr.Y;
    for (const Window* w = &window; w->Attr.Style & WS_CHILD && w->Parent; w = w->Parent) {
        x += w->Parent->Attr.X;
        y += w->Parent->Attr.Y;
    }
}

// A place of the pointer in screen pixels, and the window it was reported to.
struct PointerReport {
    HWND window = 0;
    int x = 0, y = 0;
};
PointerReport lastMove; // at the last WM_MOUSEMOVE

bool LastMoveWasHere(HWND handle, int rootX, int rootY) {
    return lastMove.window == handle && lastMove.x == rootX && lastMove.y == rootY;
}

void ReportCrossing(void*);

// The pointer's place in the window's client area, worked out as the message goes out: a
// handler before it may have moved the window. Without capture, a window hears the mouse only
// over itself (FLTK keeps sending drags).
void ReportMouse(HWND handle, uint16_t number, uint16_t keys, int rootX, int rootY) {
    Window* target = WindowRegistry::Find(handle);
    if (!target) {
        return;
    }
    int originX = 0, originY = 0;
    ClientOrigin(*target, originX, originY);
    const int x = rootX - originX;
    const int y = rootY - originY;
    const auto* topLevel = dynamic_cast<const TopLevel*>(WidgetOf(handle));
    const int scale = topLevel ? topLevel->Scale() : 1;
    const bool over = x >= 0 && y >= 0 && x < target->Attr.W * scale && y < target->Attr.H * scale;
    if (GetCapture() != handle && !over) {
        return;
    }
    if (number == WM_MOUSEMOVE) {
        lastMove = {handle, rootX, rootY};
        Fl::remove_timeout(ReportCrossing); // a crossing before this motion is old news
    }
    Message message{handle, number, keys, MakeLong(uint16_t(x), uint16_t(y))};
    WindowRegistry::Deliver(*target, message);
}

// FLTK forgets a motion that a crossing event follows in the same batch. A window dragged
// along moves under the pointer, the server then reports the pointer entering or leaving it,
// and the window would stop short of the pointer until the next motion. The crossing tells
// where the pointer is; once FLTK has handled the batch, the captured window hears of it.
struct Crossing {
    uint16_t keys = 0;
    int x = 0, y = 0;
};
Crossing crossing;

void ReportCrossing(void*) {
    const HWND captured = GetCapture();
    if (captured && !LastMoveWasHere(captured, crossing.x, crossing.y)) {
        ReportMouse(captured, WM_MOUSEMOVE, crossing.keys, crossing.x, crossing.y);
    }
}

int WatchCrossings(void* event, void*) {
    const auto& x = *static_cast<const XEvent*>(event);
    if ((x.type == EnterNotify || x.type == LeaveNotify) && GetCapture()) {
        const bool held = x.xcrossing.state & Button1Mask;
        crossing = {held ? MK_LBUTTON : uint16_t(0), x.xcrossing.x_root, x.xcrossing.y_root};
        Fl::remove_timeout(ReportCrossing);
        Fl::add_timeout(0.0, ReportCrossing);
    }
    return 0; // FLTK handles it as ever
}

void WatchEventsOnce() {
    static bool watching = false;
    if (!watching) {
        Fl::add_system_handler(WatchCrossings, nullptr);
        Fl::add_system_handler(WatchCloseRequests, nullptr);
        watching = true;
    }
}

void SetIcon(Fl_Window& window, uint16_t iconId) {
    if (Fl_Pixmap* bitmap = FindBitmap(iconId ? iconId : IconBitmapId())) {
        const Fl_RGB_Image icon(bitmap);
        window.icon(&icon);
    }
}

// FLTK's one graphics context copies here only from pixmaps, which nothing covers, so the
// server's NoExpose answer to each copy would only wake the loop for nothing.
void QuietCopies() {
    static GC quieted = nullptr;
    if (fl_gc && fl_gc != quieted) {
        XSetGraphicsExposures(fl_display, fl_gc, False);
        quieted = fl_gc;
    }
}

} // namespace

TopLevel::TopLevel(Window& window)
    : ScaledWindow(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H),
      hwnd(window.HWindow) {
    copy_label(window.Attr.Title.c_str());
    xclass("Kronvel");
    if (!(window.Attr.Style & WS_CAPTION)) {
        border(0);
    }
    callback(IgnoreEscape);
    WatchEventsOnce();
    SetIcon(*this, WindowRegistry::ClassOf(window).Icon);
    store.Resize(DesignW(), DesignH());
}

TopLevel::~TopLevel() = default;

void TopLevel::Place(int x, int y, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const bool resized = width != DesignW() || height != DesignH();
    PlaceDesign(x, y, width, height);
    if (shown()) {
        // Also when FLTK believes the window is there already: its belief may be stale.
        XMoveResizeWindow(fl_display, fl_xid(this), x, y, unsigned(w()), unsigned(h()));
    }
    if (resized) {
        store.Resize(width, height);
        Invalidate();
    }
}

// A window wholly on a screen before stays wholly on it, the corner nearest to the screen's
// edges kept, and the object holds its new place; any other keeps the place the object holds.
void TopLevel::Rescaled() {
    Window* window = WindowRegistry::Find(hwnd);
    if (!window) {
        return;
    }
    const ScreenRect before{window->Attr.X, window->Attr.Y, w(), h()};
    if (const auto screen = ScreenHolding(before)) {
        const ScreenRect after = Regrown(before, DesignW() * Scale(), DesignH() * Scale(), *screen);
        window->Attr.X = after.X;
        window->Attr.Y = after.Y;
    }
    Place(window->Attr.X, window->Attr.Y, DesignW(), DesignH());
}

void TopLevel::Invalidate() {
    needsPaint = true;
    redraw();
}

void TopLevel::ShowStore() {
    if (shown() && !painting) {
        damage(FL_DAMAGE_USER1);
        Fl::flush();
    }
}

void TopLevel::show() {
    const bool first = !shown();
    ScaledWindow::show();
    if (first) {
        // FLTK pulls a window that would leave the screen back onto it at its first show.
        if (const Window* window = WindowRegistry::Find(hwnd)) {
            Place(window->Attr.X, window->Attr.Y, DesignW(), DesignH());
        }
        // A capture named before the show takes hold now.
        if (const HWND captured = GetCapture()) {
            SetCapture(captured);
        }
    }
}

void TopLevel::DrawDesign() {
    QuietCopies();
    if (needsPaint) {
        PaintCycle();
    }
    store.CopyOut();
    // The store covers every child; all of them go on top again.
    for (int i = 0; i < children(); ++i) {
        draw_child(*child(i));
    }
}

// Once the program has stopped, the window keeps showing its last picture.
void TopLevel::PaintCycle() {
    Window* window = WindowRegistry::Find(hwnd);
    if (!window || WindowRegistry::Halted()) {
        return;
    }
    needsPaint = false;
    painting = true;
    FillStore(store, WindowRegistry::ClassOf(*window).Background);
    const HDC dc = GetDC(hwnd);
    WindowRegistry::Paint(*window, dc);
    ReleaseDC(hwnd, dc);
    painting = false;
}

int TopLevel::handle(int event) {
    switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOVE:
        if (MouseMessage(event)) {
            return 1;
        }
        break;
    default:
        break;
    }
    return ScaledWindow::handle(event);
}

bool TopLevel::MouseMessage(int event) {
    const HWND captured = GetCapture();
    if (!captured) {
        // The children take what happens over them, as child windows would.
        for (int i = 0; i < children(); ++i) {
            if (child(i)->visible() && Fl::event_inside(child(i))) {
                return false;
            }
        }
    }
    const HWND target = captured ? captured : hwnd;
    if (!WindowRegistry::Find(target)) {
        return false;
    }
    const bool left = Fl::event_button() == FL_LEFT_MOUSE;
    uint16_t number = WM_MOUSEMOVE;
    if (event == FL_PUSH || event == FL_RELEASE) {
        if (!left) {
            return false;
        }
        number = event == FL_PUSH ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    }
    const int rootX = Fl::event_x_root(), rootY = Fl::event_y_root();
    if (number == WM_LBUTTONUP && !LastMoveWasHere(target, rootX, rootY)) {
        // FLTK drops the motion that comes right before a release: the window hears it first.
        ReportMouse(target, WM_MOUSEMOVE, MK_LBUTTON, rootX, rootY);
    }
    const bool held = Fl::event_state(FL_BUTTON1) && event != FL_RELEASE;
    ReportMouse(target, number, held ? MK_LBUTTON : uint16_t(0), rootX, rootY);
    return true;
}

} // namespace kronvel
