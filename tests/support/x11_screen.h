#pragma once
// A second connection to the X server, for reading what the screen shows and for acting as
// the window manager would.
#include "tests/platform/contract/desktop_driver.h"
#include "tests/support/pump_until.h"
#include "tests/support/screen_pixels.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct _XDisplay;

namespace kronvel::test {

// An X window's id; Xlib's own header stays out of the tests, its macros clash with theirs.
using XWindowId = unsigned long;

class XScreen {
  public:
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    Pixels Read(int x, int y, int w, int h);
    // The top-level window with this title, 0 when none is mapped.
    XWindowId FindByTitle(const std::string& title);
    // Position on the screen and size, false when the window is not there.
    bool Geometry(XWindowId window, int& x, int& y, int& w, int& h);
    // A property's bytes, empty when the window has none.
    std::string Property(XWindowId window, const char* name);
    // WM_DELETE_WINDOW in a WM_PROTOCOLS message, as a window manager's close button sends.
    void SendCloseRequest(XWindowId window);
    // _NET_CLOSE_WINDOW to the root window: the window manager is asked to close the window.
    void AskWindowManagerToClose(XWindowId window);

  private:
    // A client message about `window`, sent to `to`.
    void SendClientMessage(XWindowId to, XWindowId window, const char* type,
                           std::array<long, 2> data, long mask);

    _XDisplay* display;
};

// Runs xdotool with the arguments, e.g. "mousemove 10 20 click 1".
void Xdotool(const std::string& arguments);

} // namespace kronvel::test
