#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/native_gdi.h"
#include "platform/native_resources.h"
#include "platform/native_window.h"
#include "platform/styles.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>

#include <algorithm>

namespace kronvel {
namespace {

inline constexpr uint16_t MK_LBUTTON = 0x0001;

void OnCloseRequest(Fl_Widget* widget, void*) {
    // FLTK also calls here for Escape; a window of ours does not close on a key.
    if (Fl::event() == FL_CLOSE) {
        PostMessage(static_cast<NativeTopLevel*>(widget)->Handle(), WM_CLOSE, 0, 0);
    }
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

void SetIcon(Fl_Window& window, uint16_t iconId) {
    if (Fl_Pixmap* bitmap = FindBitmap(iconId ? iconId : IconBitmapId())) {
        const Fl_RGB_Image icon(bitmap);
        window.icon(&icon);
    }
}

} // namespace

NativeTopLevel::NativeTopLevel(Window& window)
    : Fl_Double_Window(window.Attr.X, window.Attr.Y, std::max<int>(window.Attr.W, 1),
                       std::max<int>(window.Attr.H, 1)),
      hwnd(window.HWindow) {
    copy_label(window.Attr.Title.c_str());
    xclass("Kronvel");
    if (!(window.Attr.Style & WS_CAPTION)) {
        border(0);
    }
    callback(OnCloseRequest);
    SetIcon(*this, NativeWindows::ClassOf(window).Icon);
    store.Resize(w(), h());
}

NativeTopLevel::~NativeTopLevel() = default;

void NativeTopLevel::Place(int x, int y, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const bool resized = width != w() || height != h();
    resize(x, y, width, height);
    if (shown()) {
        // Also when FLTK believes the window is there already: its belief may be stale.
        XMoveResizeWindow(fl_display, fl_xid(this), x, y, width, height);
    }
    if (resized) {
        store.Resize(width, height);
        Invalidate();
    }
}

void NativeTopLevel::Invalidate() {
    needsPaint = true;
    redraw();
}

void NativeTopLevel::ShowStore() {
    if (shown() && !painting) {
        damage(FL_DAMAGE_USER1);
        Fl::flush();
    }
}

void NativeTopLevel::show() {
    const bool first = !shown();
    Fl_Double_Window::show();
    if (first) {
        // FLTK pulls a window that would leave the screen back onto it at its first show.
        if (const Window* window = NativeWindows::Find(hwnd)) {
            Place(window->Attr.X, window->Attr.Y, w(), h());
        }
    }
}

void NativeTopLevel::draw() {
    if (needsPaint) {
        PaintCycle();
    }
    store.CopyOut();
    // The store covers every child; all of them go on top again.
    for (int i = 0; i < children(); ++i) {
        draw_child(*child(i));
    }
}

void NativeTopLevel::PaintCycle() {
    Window* window = NativeWindows::Find(hwnd);
    if (!window) {
        return;
    }
    needsPaint = false;
    painting = true;
    FillStore(store, NativeWindows::ClassOf(*window).Background);
    const HDC dc = GetDC(hwnd);
    NativeWindows::Paint(*window, dc);
    ReleaseDC(hwnd, dc);
    painting = false;
}

int NativeTopLevel::handle(int event) {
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
    return Fl_Double_Window::handle(event);
}

bool NativeTopLevel::MouseMessage(int event) {
    const HWND captured = CapturedWindow();
    if (!captured) {
        // The children take what happens over them, as child windows would.
        for (int i = 0; i < children(); ++i) {
            if (child(i)->visible() && Fl::event_inside(child(i))) {
                return false;
            }
        }
    }
    Window* target = NativeWindows::Find(captured ? captured : hwnd);
    if (!target) {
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
    int originX = 0, originY = 0;
    ClientOrigin(*target, originX, originY);
    const int x = Fl::event_x_root() - originX;
    const int y = Fl::event_y_root() - originY;
    // Without capture, a window hears the mouse only over itself (FLTK keeps sending drags).
    const bool over = x >= 0 && y >= 0 && x < target->Attr.W && y < target->Attr.H;
    if (captured || over) {
        const bool held = Fl::event_state(FL_BUTTON1) && event != FL_RELEASE;
        Message message{target->HWindow, number, held ? MK_LBUTTON : uint16_t(0),
                        MakeLong(uint16_t(x), uint16_t(y))};
        NativeWindows::Deliver(*target, message);
    }
    return true;
}

} // namespace kronvel
