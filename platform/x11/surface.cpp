/*
 * Keeps an off-screen pixmap that is drawn into between Begin and End and copied to the current
 * drawing target by CopyOut. Begin points FLTK's global drawing state at the pixmap, and End puts
 * the earlier state back. There is one set of saved values, so these pairs must not be nested on
 * one surface.
 */
#include "platform/x11/surface.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace kronvel {

Surface::~Surface() {
    if (pixmap) {
        fl_delete_offscreen(pixmap);
    }
}

void Surface::Resize(int w, int h) {
    // X refuses a pixmap with a side of zero.
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (pixmap && w == width && h == height) {
        return;
    }
    const Fl_Offscreen grown = fl_create_offscreen(w, h);
    const Fl_Offscreen old = pixmap;
    const int oldWidth = width, oldHeight = height;
    pixmap = grown;
    width = w;
    height = h;
    Begin();
    fl_color(FL_WHITE);
    fl_rectf(0, 0, w, h);
    if (old) {
        // Going from 100x50 to 80x60 copies 80x50 and leaves the lower 10 rows white.
        XCopyArea(fl_display, old, pixmap, fl_gc, 0, 0, std::min(w, oldWidth),
                  std::min(h, oldHeight), 0, 0);
    }
    End();
    if (old) {
        fl_delete_offscreen(old);
    }
}

namespace {

// The stores draw with a graphics context of their own: before any window has been shown FLTK
// has none.
GC StoreContext() {
    static const GC context = XCreateGC(fl_display, RootWindow(fl_display, fl_screen), 0, nullptr);
    return context;
}

} // namespace

void Surface::Begin() {
    savedWindow = fl_window;
    savedContext = fl_gc;
    fl_window = pixmap;
    fl_gc = StoreContext();
    savedDevice = Fl_Surface_Device::surface();
    Fl_Display_Device::display_device()->set_current();
    // Keeps the clip region of a window being drawn from cutting what goes into the pixmap.
    fl_push_no_clip();
}

void Surface::End() {
    fl_pop_clip();
    fl_window = savedWindow;
    fl_gc = savedContext;
    savedDevice->set_current();
}

void Surface::CopyOut() const {
    fl_copy_offscreen(0, 0, width, height, pixmap, 0, 0);
}

} // namespace kronvel
