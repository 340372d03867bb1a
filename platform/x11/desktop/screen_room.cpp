/*
 * Measures the room a dialog has and fits its scale and place to it. The frame's widths come from
 * one question to the window manager, put through a window that is never mapped, and are kept for
 * the rest of the run; screens and work areas are read from FLTK on each call. Fit tests add the
 * frame around the client area, and positioning takes it off again, since FLTK is given the client
 * area's corner.
 */
#include "platform/x11/desktop/screen_room.h"

#include "platform/x11/desktop/modal_window.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <X11/Xatom.h>

#include <chrono>
#include <thread>
#include <vector>

namespace kronvel {
namespace {

Atom Intern(const char* name) {
    return XInternAtom(fl_display, name, False);
}

// The 32-bit items of a window's property; empty without one.
std::vector<long> Longs(::Window window, Atom property, Atom type) {
    // Xlib hands 32-bit items over as C longs, eight bytes each on 64-bit Linux, so the cast is to
    // long and not to a 32-bit type. At most 1024 items are read.
    Atom gotType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(fl_display, window, property, 0, 1024, False, type, &gotType, &format,
                           &count, &left, &data) == Success &&
        data && format == 32)
        items.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data)
        XFree(data);
    return items;
}

bool WindowManagerAnswersFrameRequests() {
    const Atom request = Intern("_NET_REQUEST_FRAME_EXTENTS");
    for (const long supported :
         Longs(DefaultRootWindow(fl_display), Intern("_NET_SUPPORTED"), XA_ATOM))
        if (Atom(supported) == request)
            return true;
    return false;
}

// The window manager says which frame a window will get before it maps it: a window that is
// never mapped, described as our dialogs are, asks, and waits a moment for the answer.
Frame AskForTheFrame() {
    // Without this check, a window manager that never answers would cost the full wait below.
    if (!WindowManagerAnswersFrameRequests())
        return {};
    const ::Window root = DefaultRootWindow(fl_display);
    const ::Window asking = XCreateSimpleWindow(fl_display, root, 0, 0, 1, 1, 0, 0, 0);
    // The hints go on before the request, as the frame can depend on them.
    DescribeAsDialog(asking, nullptr);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = asking;
    request.xclient.message_type = Intern("_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    XSendEvent(fl_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    Frame frame;
    const Atom extents = Intern("_NET_FRAME_EXTENTS");
    // Up to 50 tries, 10 ms apart: about half a second, after which the frame stays all zeros.
    for (int tries = 0; tries < 50; ++tries) {
        XSync(fl_display, False);
        const std::vector<long> sides = Longs(asking, extents, XA_CARDINAL);
        if (sides.size() == 4) {
            // The property lists left, right, top, bottom, which is also the order of Frame's
            // fields.
            frame = {int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XDestroyWindow(fl_display, asking);
    return frame;
}

ScreenRect WorkArea(int screen) {
    ScreenRect area;
    Fl::screen_work_area(area.X, area.Y, area.W, area.H, screen);
    return area;
}

} // namespace

Frame DialogFrame() {
    // An all-zero frame is kept too: the question is not put again.
    static const Frame frame = AskForTheFrame();
    return frame;
}

// With a frame of 4 left, 4 right, 24 top and 4 bottom, a client area of 400 x 300 at (100, 100)
// becomes 408 x 328 at (96, 76).
ScreenRect Framed(const ScreenRect& client, const Frame& frame) {
    return {client.X - frame.Left, client.Y - frame.Top, client.W + frame.Left + frame.Right,
            client.H + frame.Top + frame.Bottom};
}

std::optional<ScreenRect> ScreenHolding(const ScreenRect& place) {
    for (int screen = 0; screen < Fl::screen_count(); ++screen) {
        ScreenRect whole;
        Fl::screen_xywh(whole.X, whole.Y, whole.W, whole.H, screen);
        if (WhollyIn(place, whole))
            return whole;
    }
    return std::nullopt;
}

ScreenRect WorkAreaOf(const ScreenRect& place) {
    return WorkArea(Fl::screen_num(place.X, place.Y, place.W, place.H));
}

ScreenRect WorkAreaUnderPointer() {
    int x = 0, y = 0;
    Fl::get_mouse(x, y);
    return WorkArea(Fl::screen_num(x, y));
}

// The framed corner is laid on the area's corner, so size alone decides. With that same frame, a
// 600 x 400 design in 1920 x 1040 needs 1808 x 1228 at scale 3, which fails, and 1208 x 828 at 2,
// which is returned. Scale 1 is returned untested.
int FittingScale(int designW, int designH, int scale, const ScreenRect& area) {
    const Frame frame = DialogFrame();
    for (int n = scale; n > 1; --n)
        if (WhollyIn(
                Framed({area.X + frame.Left, area.Y + frame.Top, designW * n, designH * n}, frame),
                area))
            return n;
    return 1;
}

void CentreOn(Fl_Window& window, const Fl_Window* frame) {
    if (frame)
        window.position(frame->x() + (frame->w() - window.w()) / 2,
                        frame->y() + (frame->h() - window.h()) / 2);
    else
        window.position((Fl::w() - window.w()) / 2, (Fl::h() - window.h()) / 2);
}

void KeepOnScreen(Fl_Window& window) {
    const Frame frame = DialogFrame();
    const ScreenRect framed = Framed({window.x(), window.y(), window.w(), window.h()}, frame);
    const ScreenRect moved = MovedInto(framed, WorkAreaOf(framed));
    window.position(moved.X + frame.Left, moved.Y + frame.Top);
}

} // namespace kronvel
