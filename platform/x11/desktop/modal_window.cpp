#include "platform/x11/desktop/modal_window.h"

#include "platform/x11/desktop/screen_room.h"
#include "platform/x11/desktop/window.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <X11/Xatom.h>

namespace kronvel {
namespace {

// The Motif window manager hints: which fields count, the functions and the decorations.
constexpr long MWM_HINTS_FUNCTIONS = 1 << 0;
constexpr long MWM_HINTS_DECORATIONS = 1 << 1;
constexpr long MWM_FUNC_MOVE = 1 << 2;
constexpr long MWM_FUNC_CLOSE = 1 << 5;
constexpr long MWM_DECOR_BORDER = 1 << 1;
constexpr long MWM_DECOR_TITLE = 1 << 3;

Atom Intern(const char* name) {
    return XInternAtom(fl_display, name, False);
}

// A modal window that is still shown is unmapped only when the window manager minimizes it;
// mapping it again asks for it back.
int BringBackMinimized(void* event, void*) {
    const auto& x = *static_cast<const XEvent*>(event);
    if (x.type == UnmapNotify && x.xunmap.event == x.xunmap.window) {
        Fl_Window* window = fl_find(x.xunmap.window);
        if (window && window->modal() && window->shown()) {
            XMapWindow(fl_display, x.xunmap.window);
        }
    }
    return 0; // FLTK handles it as ever
}

void WatchMinimizingOnce() {
    static bool watching = false;
    if (!watching) {
        Fl::add_system_handler(BringBackMinimized, nullptr);
        watching = true;
    }
}

} // namespace

void DescribeAsDialog(::Window xid, Fl_Window* owner) {
    if (owner && owner->shown()) {
        XSetTransientForHint(fl_display, xid, fl_xid(owner));
    } else {
        XDeleteProperty(fl_display, xid, XA_WM_TRANSIENT_FOR); // FLTK names some other window
    }
    const Atom type = Intern("_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(fl_display, xid, Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    const long motif[5] = {MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                           MWM_FUNC_MOVE | MWM_FUNC_CLOSE, MWM_DECOR_BORDER | MWM_DECOR_TITLE, 0,
                           0};
    const Atom motifHints = Intern("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, xid, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
}

Fl_Window* OwnerWindow(HWND owner) {
    Fl_Widget* widget = owner ? WidgetOf(owner) : nullptr;
    return widget ? widget->top_window() : nullptr;
}

void ShowModalWindow(Fl_Window& window, Fl_Window* owner) {
    WatchMinimizingOnce();
    window.size_range(window.w(), window.h(), window.w(), window.h());
    window.set_modal();
    KeepOnScreen(window);
    // The window manager takes the window in only once every hint is on it.
    XGrabServer(fl_display);
    window.show();
    DescribeAsDialog(fl_xid(&window), owner);
    XUngrabServer(fl_display);
    XFlush(fl_display);
}

} // namespace kronvel
