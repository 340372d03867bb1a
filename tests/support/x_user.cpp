/*
 * Finds windows and acts on them as a user would, mostly by running xdotool through Shell, and
 * asks Xlib directly for properties, close messages and pixels. A window is passed around as the
 * text of its id, with an empty text for none; IdOf turns it into a number for Xlib. Each direct
 * question opens an XConnection, which also swaps the process's error handler until it is
 * destroyed. MovePointer, PressLeft and ReleaseLeft throw when xdotool fails, whereas the other
 * input functions report failure by their result or, returning nothing, pass over it.
 */
#include "tests/support/x_user.h"

#include "tests/support/shell.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace kronvel::test {
namespace {

// A test's user thread asks the X server while the program under test, on the test's own
// thread, talks to it too: Xlib must lock, from before the program's first call.
[[maybe_unused]] const Status Threads = XInitThreads();

// xdotool matches names as regular expressions; ours must match only themselves.
std::string ExactName(const std::string& name) {
    std::string pattern = "^";
    for (const char c : name) {
        // Escapes what a regular expression would read as an operator: Save (1)? becomes ^Save
        // \(1\)\?$ once the anchors are added.
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    // Quoted last, so that the shell passes the backslashes on unchanged.
    return Quoted(pattern + "$");
}

std::string Seconds(double seconds) {
    // Rounds up to whole seconds, as timeout would take a 0 for no limit: 0.2 becomes 1, 2.0 stays
    // 2 and 2.5 becomes 3.
    return std::to_string(int(seconds + 0.999));
}

std::string Place(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

std::vector<XWindow> Lines(const std::string& text) {
    std::istringstream lines(text);
    std::vector<XWindow> windows;
    // A newline at the end adds no empty window, and an empty text gives an empty list.
    for (std::string line; std::getline(lines, line);)
        windows.push_back(line);
    return windows;
}

// For what xdotool cannot tell: a connection of the test's own, made for each question, so that
// it follows DISPLAY wherever a test points it. A window that goes while it is asked about
// answers nothing, instead of ending the test as Xlib's default would.
class XConnection {
  public:
    XConnection() : display(XOpenDisplay(nullptr)) {
        if (display)
            previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~XConnection() {
        if (display) {
            // Collects the errors of requests still under way while the ignoring handler is in
            // place, and sends out what is buffered.
            XSync(display, False);
            XSetErrorHandler(previous);
            XCloseDisplay(display);
        }
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // Null when no display could be opened; users of the connection must check it before calling
    // Xlib.
    Display* display;

  private:
    XErrorHandler previous = nullptr;
};

::Window IdOf(const XWindow& window) {
    // Base 0 takes decimal ids as well as ones written with 0x; an empty text gives 0.
    return ::Window(std::strtoul(window.c_str(), nullptr, 0));
}

// The property's items and their size in bytes; no items when the window has none.
struct PropertyItems {
    // Laid out as Xlib returned them, so 32-bit items take the size of a long each, not four
    // bytes.
    std::string Bytes;
    int Format = 0;
    std::size_t Count = 0;
};

PropertyItems ReadProperty(Display* display, const XWindow& window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    PropertyItems read;
    // A missing display, a failed request and an absent property all end in the same empty result.
    if (display &&
        XGetWindowProperty(display, IdOf(window), XInternAtom(display, name, False), 0, 1 << 20,
                           False, AnyPropertyType, &type, &format, &items, &remaining,
                           &data) == Success &&
        data) {
        // Xlib hands 32-bit items over as longs.
        const std::size_t unit = format == 32 ? sizeof(long) : std::size_t(format / 8);
        // Copies the items before Xlib's buffer is freed; with 8-byte longs, three 32-bit items
        // make 24 bytes and a Count of 3.
        read = {std::string(reinterpret_cast<char*>(data), items * unit), format, items};
        XFree(data);
    }
    return read;
}

std::vector<long> Words(const PropertyItems& read) {
    // Sized by the format, which also bounds the copy below: items of 8 or 16 bits give no words
    // instead of being misread as longs.
    std::vector<long> words(read.Format == 32 ? read.Count : 0);
    std::copy_n(reinterpret_cast<const long*>(read.Bytes.data()), words.size(), words.begin());
    return words;
}

void SendClientMessage(::Window to, ::Window window, const char* type, long first, long second,
                       long mask) {
    // A connection apart from the caller's. Atoms are numbered by the server for all its clients,
    // so one interned by the caller still holds here; the destructor's XSync sends the event
    // before this returns.
    const XConnection x;
    if (!x.display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x.display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(x.display, to, False, mask, &event);
}

void MustRun(const std::string& arguments) {
    // An empty output is still success: only a missing result throws.
    if (!Xdotool(arguments))
        throw std::runtime_error("xdotool " + arguments + " failed");
}

} // namespace

std::optional<std::string> Xdotool(const std::string& arguments, double seconds) {
    int status = -1;
    std::string output =
        Shell("timeout " + Seconds(seconds) + " xdotool " + arguments + " 2>/dev/null", &status);
    // Covers a nonzero exit of xdotool itself as well as the one timeout gives when the time runs
    // out.
    if (status != 0)
        return std::nullopt;
    return output;
}

XWindow WaitForWindow(const std::string& name, double seconds) {
    // With --sync the search waits for a match itself, and the time limit around it ends the wait.
    // Of several matches the first line is taken.
    const auto found = Xdotool("search --sync --onlyvisible --name " + ExactName(name), seconds);
    return found ? found->substr(0, found->find('\n')) : "";
}

XWindow WaitForAnyWindow(const std::string& name, double seconds) {
    // Without --onlyvisible, so a window that exists but isn't mapped is found too.
    const auto found = Xdotool("search --sync --name " + ExactName(name), seconds);
    return found ? found->substr(0, found->find('\n')) : "";
}

std::vector<XWindow> VisibleWindows(const std::string& name) {
    // Has no --sync and so answers for this moment; a search that fails counts as no windows.
    return Lines(Xdotool("search --onlyvisible --name " + ExactName(name)).value_or(""));
}

bool WindowVisible(const std::string& name) {
    // Goes by the exit status of the search, not by the ids it prints.
    return Xdotool("search --onlyvisible --name " + ExactName(name)).has_value();
}

bool WaitForWindowGone(const std::string& name, double seconds) {
    // Each poll runs a new search, so the answer follows the screen as it changes.
    return WaitUntil(seconds, [&] { return !WindowVisible(name); });
}

Geometry WindowGeometry(const XWindow& window) {
    Geometry geometry;
    if (window.empty())
        return geometry;
    for (const std::string& line :
         Lines(Xdotool("getwindowgeometry --shell " + window).value_or(""))) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X")
            geometry.X = value;
        else if (key == "Y")
            geometry.Y = value;
        else if (key == "WIDTH")
            geometry.W = value;
        else if (key == "HEIGHT")
            geometry.H = value;
    }
    return geometry;
}

std::string Property(const XWindow& window, const char* name) {
    const XConnection x;
    return ReadProperty(x.display, window, name).Bytes;
}

std::vector<long> PropertyWords(const XWindow& window, const char* name) {
    const XConnection x;
    // Meant for properties of format 32; others come back empty, although Property still gives
    // their bytes.
    return Words(ReadProperty(x.display, window, name));
}

std::vector<std::string> PropertyAtoms(const XWindow& window, const char* name) {
    const XConnection x;
    std::vector<std::string> names;
    // Without a display there are no words, so the loop body never runs with a null connection. An
    // atom the server doesn't know gives no name and is left out.
    for (const long atom : Words(ReadProperty(x.display, window, name)))
        if (char* text = XGetAtomName(x.display, Atom(atom))) {
            names.push_back(text);
            XFree(text);
        }
    return names;
}

void MovePointer(int x, int y) {
    MustRun("mousemove " + Place(x, y));
}

void PressLeft(int x, int y) {
    // One xdotool run moves and then presses, so the button goes down at the new place; it stays
    // down until a release.
    MustRun("mousemove " + Place(x, y) + " mousedown 1");
}

void ReleaseLeft(int x, int y) {
    MustRun("mousemove " + Place(x, y) + " mouseup 1");
}

// From the pixel beside the point: a pointer already at the point would not move at all, and Wine
// can lose a click that no motion came before, right after a dialog closed.
void ClickAt(int screenX, int screenY) {
    Xdotool("mousemove " + Place(screenX + 1, screenY) + " mousemove " + Place(screenX, screenY) +
            " click 1");
}

void ClickInWindow(const XWindow& window, int x, int y, int clicks) {
    // The coordinates count from the window's corner, so the click lands right wherever the window
    // stands. As in ClickAt, the pointer comes from the pixel beside the point.
    const std::string move = " mousemove --window " + window + " ";
    Xdotool(move + Place(x + 1, y) + move + Place(x, y) + " click --repeat " +
            std::to_string(clicks) + " 1");
}

void PressAndMove(int fromX, int fromY, int toX, int toY) {
    std::string command = "mousemove " + Place(fromX, fromY) + " mousedown 1";
    // Several steps, as a hand moves: each report comes while the window may still be moving.
    for (int step = 1; step <= 4; ++step)
        command += " mousemove " +
                   Place(fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4);
    Xdotool(command);
}

void ReleaseButton() {
    Xdotool("mouseup 1");
}

bool Focus(const XWindow& window) {
    // An empty id is refused first, since the command would then name no window. With --sync the
    // call returns once the focus has moved, so keys typed next go to this window.
    return !window.empty() && Xdotool("windowfocus --sync " + window);
}

// Without a window: with one, xdotool would send the keys as synthetic events to the window
// instead of typing them on the keyboard.
bool Press(const std::string& keys) {
    // The keys aren't quoted, so several may be given with spaces between them: "Tab space"
    // presses two.
    return Xdotool("key " + keys).has_value();
}

bool Type(const std::string& text) {
    // Quoted as one word, so spaces and shell characters in the text are typed as they are.
    return Xdotool("type " + Quoted(text)).has_value();
}

// xdotool waits half its delay after each key.
bool TypeByHand(const std::string& text) {
    return Xdotool("type --delay 300 " + Quoted(text)).has_value();
}

void PressKeys(const XWindow& window, const std::string& keys) {
    Xdotool("windowfocus " + window + " key " + keys);
}

void TypeText(const XWindow& window, const std::string& text) {
    Xdotool("windowfocus " + window + " type " + Quoted(text));
}

void TypeByHand(const XWindow& window, const std::string& text) {
    Xdotool("windowfocus " + window + " type --delay 300 " + Quoted(text));
}

void SendCloseRequest(const XWindow& window) {
    const XConnection x;
    if (x.display)
        SendClientMessage(IdOf(window), IdOf(window), "WM_PROTOCOLS",
                          long(XInternAtom(x.display, "WM_DELETE_WINDOW", False)), CurrentTime,
                          NoEventMask);
}

void AskWindowManagerToClose(const XWindow& window) {
    const XConnection x;
    const long fromAPager = 2;
    if (x.display)
        SendClientMessage(DefaultRootWindow(x.display), IdOf(window), "_NET_CLOSE_WINDOW",
                          CurrentTime, fromAPager,
                          SubstructureNotifyMask | SubstructureRedirectMask);
}

void Minimize(const XWindow& window) {
    Xdotool("windowminimize " + window);
}

Picture ReadScreen(const Geometry& area) {
    const XConnection x;
    if (!x.display)
        throw std::runtime_error("no display");
    const int screenW = DisplayWidth(x.display, DefaultScreen(x.display));
    const int screenH = DisplayHeight(x.display, DefaultScreen(x.display));
    // Clips the area to the screen, because the server refuses to read outside the root window. An
    // area at x -10 with width 30 gives left 0 and right 20, so the picture is 20 wide and its
    // first column is screen column 0, not -10.
    const int left = std::max(area.X, 0), top = std::max(area.Y, 0);
    const int right = std::min(area.X + area.W, screenW),
              bottom = std::min(area.Y + area.H, screenH);
    Picture picture;
    // An area wholly off the screen, or one without size, gives an empty picture and no error.
    if (right <= left || bottom <= top)
        return picture;
    picture.W = right - left;
    picture.H = bottom - top;
    XImage* image = XGetImage(x.display, DefaultRootWindow(x.display), left, top,
                              unsigned(picture.W), unsigned(picture.H), AllPlanes, ZPixmap);
    // The connection's handler ignores X errors, so a failed read shows only as a null image.
    if (!image)
        throw std::runtime_error("the screen could not be read");
    picture.Pixels.reserve(std::size_t(picture.W) * std::size_t(picture.H));
    for (int row = 0; row < picture.H; ++row)
        for (int column = 0; column < picture.W; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            // Rows are appended from the top, the order Picture::At counts in; the low 24 bits are
            // taken as red, green and blue.
            picture.Pixels.push_back({uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
        }
    XDestroyImage(image);
    return picture;
}

Picture ReadScreen(int x, int y, int w, int h) {
    return ReadScreen(Geometry{x, y, w, h});
}

Rgb ScreenAt(int x, int y) {
    const Picture pixel = ReadScreen(x, y, 1, 1);
    // Clipping leaves no pixel for a point off the screen, and At would then index an empty list.
    if (pixel.Pixels.empty())
        throw std::runtime_error("off the screen");
    return pixel.At(0, 0);
}

} // namespace kronvel::test
