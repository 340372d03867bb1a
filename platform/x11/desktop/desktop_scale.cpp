#include "platform/x11/desktop/desktop_scale.h"

#include "platform/scale.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kronvel {
namespace {

std::vector<ScaleFollower*>& Followers() {
    static std::vector<ScaleFollower*> followers;
    return followers;
}

// The root window's resource database as the desktop last wrote it; the copy Xlib keeps from the
// connection's opening would miss every later change.
std::string ResourceText() {
    Atom type = None;
    int format = 0;
    unsigned long length = 0, left = 0;
    unsigned char* data = nullptr;
    const int got =
        XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), XA_RESOURCE_MANAGER, 0,
                           LONG_MAX / 4, False, XA_STRING, &type, &format, &length, &left, &data);
    std::string text;
    if (got == Success && data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), length);
    if (data)
        XFree(data);
    return text;
}

// Whole dots per inch, cut down: the factor's bounds are whole numbers (144, 240, ...), so a
// fraction below one of them stays below it.
int ReadScale() {
    const std::string text = ResourceText();
    if (text.empty())
        return 1;
    XrmInitialize();
    const XrmDatabase database = XrmGetStringDatabase(text.c_str());
    char* type = nullptr;
    XrmValue value{};
    int dotsPerInch = 96;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        const std::string written(value.addr, strnlen(value.addr, value.size));
        char* end = nullptr;
        const double read = std::strtod(written.c_str(), &end);
        if (end != written.c_str() && read > 0 && read < INT_MAX)
            dotsPerInch = int(read);
    }
    XrmDestroyDatabase(database);
    return WholeScale(dotsPerInch);
}

int current = 0; // 0 until the first reading

int WatchResources(void* event, void*) {
    const auto& x = *static_cast<const XEvent*>(event);
    if (x.type != PropertyNotify || x.xproperty.atom != XA_RESOURCE_MANAGER ||
        x.xproperty.window != RootWindow(fl_display, fl_screen))
        return 0;
    const int scale = ReadScale();
    if (scale != current) {
        current = scale;
        const std::vector<ScaleFollower*> followers = Followers(); // one may come or go meanwhile
        for (ScaleFollower* follower : followers)
            if (std::find(Followers().begin(), Followers().end(), follower) != Followers().end())
                follower->ScaleChanged(scale);
    }
    return 0; // FLTK handles it as ever
}

} // namespace

int DesktopScale() {
    if (!current) {
        const ::Window root = RootWindow(fl_display, fl_screen);
        XWindowAttributes attributes{};
        XGetWindowAttributes(fl_display, root, &attributes);
        XSelectInput(fl_display, root, attributes.your_event_mask | PropertyChangeMask);
        Fl::add_system_handler(WatchResources, nullptr);
        current = ReadScale();
    }
    return current;
}

ScaleFollower::ScaleFollower() {
    Followers().push_back(this);
}

ScaleFollower::~ScaleFollower() {
    std::erase(Followers(), this);
}

} // namespace kronvel
