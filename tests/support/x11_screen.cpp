/*
 * Reads the screen, window places and properties over an X connection of its own, and sends close
 * messages on it. XScreen owns that connection from construction to destruction; both close
 * requests are built by SendClientMessage. The free functions at the end serve tests that hold no
 * XScreen: ReadScreen shares one made on first use, while the pointer functions start xdotool and
 * throw when it fails.
 */
#include "tests/support/x11_screen.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <stdexcept>

namespace kronvel::test {
namespace {

// While a walk over the windows runs, a window our own program ends may go between the listing
// and the question about it; Xlib's default would end the test for that.
class IgnoringXErrors {
  public:
    explicit IgnoringXErrors(_XDisplay* display)
        : display(display), previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~IgnoringXErrors() {
        // Errors arrive later than the requests that caused them. Waiting for the server here lets
        // them reach the ignoring handler before the previous one returns.
        XSync(display, False);
        // The handler belongs to the whole process, not to this connection, so it must be put
        // back.
        XSetErrorHandler(previous);
    }
    IgnoringXErrors(const IgnoringXErrors&) = delete;
    IgnoringXErrors& operator=(const IgnoringXErrors&) = delete;

  private:
    _XDisplay* display;
    XErrorHandler previous;
};

} // namespace

XScreen::XScreen() : display(XOpenDisplay(nullptr)) {
    if (!display) {
        // A constructor that throws has no destructor run, so XCloseDisplay always gets an open
        // display.
        throw std::runtime_error("no display");
    }
}

XScreen::~XScreen() {
    XCloseDisplay(display);
}

Pixels XScreen::Read(int x, int y, int w, int h) {
    XSync(display, False);
    Pixels pixels{w, h, {}};
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(w), unsigned(h),
                              AllPlanes, ZPixmap);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            // Takes the low 24 bits as red, green and blue: 0x336699 gives 0x33, 0x66 and 0x99.
            pixels.Data.push_back({uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
        }
    }
    XDestroyImage(image);
    return pixels;
}

XWindowId XScreen::FindByTitle(const std::string& title) {
    const IgnoringXErrors ignoring(display);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    // Lists only the direct children of the root window, from the bottom of the stack up, so of
    // several equal titles the lowest window is found.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* name = nullptr;
        // The order matters: the attributes are filled before map_state is read, and a name is
        // fetched only for a viewable window. Xlib allocates the name, so it is freed whether it
        // matched or not.
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && XFetchName(display, children[i], &name) && name) {
            if (title == name) {
                found = children[i];
            }
            XFree(name);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
}

bool XScreen::Geometry(XWindowId window, int& x, int& y, int& w, int& h) {
    XWindowAttributes attributes;
    ::Window child = 0;
    // The attributes give a position relative to the parent, so the window's own origin is
    // translated to root coordinates instead.
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        return false;
    }
    w = attributes.width;
    h = attributes.height;
    return true;
}

std::string XScreen::Property(XWindowId window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string bytes;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False,
                           AnyPropertyType, &type, &format, &items, &remaining, &data) == Success &&
        data) {
        // Xlib hands 32-bit items over as longs, so where a long has 8 bytes, two such items fill
        // 16 bytes of the result.
        const std::size_t unit = format == 32 ? sizeof(long) : std::size_t(format / 8);
        bytes.assign(reinterpret_cast<char*>(data), items * unit);
        XFree(data);
    }
    return bytes;
}

void XScreen::SendCloseRequest(XWindowId window) {
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    SendClientMessage(window, window, "WM_PROTOCOLS",
                      {long(XInternAtom(display, "WM_DELETE_WINDOW", False)), CurrentTime},
                      NoEventMask);
}

void XScreen::AskWindowManagerToClose(XWindowId window) {
    const long fromAPager = 2;
    // Goes to the root window but names the window to close; the two masks are what a window
    // manager listens for there.
    SendClientMessage(DefaultRootWindow(display), window, "_NET_CLOSE_WINDOW",
                      {CurrentTime, fromAPager}, SubstructureNotifyMask | SubstructureRedirectMask);
}

void XScreen::SendClientMessage(XWindowId to, XWindowId window, const char* type,
                                std::array<long, 2> data, long mask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    // Tells the server that the data are 32-bit values, matching the use of data.l below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = data[0];
    event.xclient.data.l[1] = data[1];
    XSendEvent(display, to, False, mask, &event);
    // Without this the event could still wait in Xlib's buffer when the caller starts to look for
    // its effect.
    XSync(display, False);
}

namespace {

XScreen& Screen() {
    // Made at the first call and kept until the program ends; if the constructor throws, the next
    // call tries again.
    static XScreen screen;
    return screen;
}

std::string Place(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

} // namespace

Pixels ReadScreen(int x, int y, int w, int h) {
    return Screen().Read(x, y, w, h);
}

void MovePointer(int x, int y) {
    Xdotool("mousemove " + Place(x, y));
}

void PressLeft(int x, int y) {
    // The button stays down until ReleaseLeft, so a test can look at the screen or drag in
    // between.
    Xdotool("mousemove " + Place(x, y) + " mousedown 1");
}

void ReleaseLeft(int x, int y) {
    Xdotool("mousemove " + Place(x, y) + " mouseup 1");
}

void Xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error(command + " failed");
    }
}

} // namespace kronvel::test
