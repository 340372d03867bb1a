/*
 * Holds a picture in a pixmap on the X server and sends FLTK's drawing there by swapping its
 * global window, context and surface device. Resize has to come first, as it makes the pixmap;
 * then Begin, the drawing and End, then a copy out. There is one set of saved values, so Begin and
 * End pairs cannot nest.
 */
#include "platform/x11/desktop/surface.h"

#include <FL/fl_draw.H>

#include <X11/extensions/Xrender.h>

#include <algorithm>

namespace kronvel {

Surface::~Surface() {
    if (pixmap) {
        fl_delete_offscreen(pixmap);
    }
}

void Surface::Resize(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (pixmap && w == width && h == height) {
        return;
    }
    // The new pixmap is made before the old one goes, because the overlap is copied between them:
    // going from 100 x 80 to 150 x 60 keeps 100 x 60 and leaves 50 columns white.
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
// has none. Its copies come from pixmaps, which nothing covers: no exposure events.
GC StoreContext() {
    static const GC context = [] {
        XGCValues values{};
        values.graphics_exposures = False;
        return XCreateGC(fl_display, RootWindow(fl_display, fl_screen), GCGraphicsExposures,
                         &values);
    }();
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
    fl_push_no_clip();
}

void Surface::End() {
    // The clip is popped while the store's context is still current, so the window's own context
    // is not touched.
    fl_pop_clip();
    fl_window = savedWindow;
    fl_gc = savedContext;
    savedDevice->set_current();
}

void Surface::CopyOut() const {
    fl_copy_offscreen(0, 0, width, height, pixmap, 0, 0);
}

// The server enlarges: the target's pixel (x, y) takes the store's pixel (x / N, y / N).
void Surface::CopyOutEnlarged(int scale) const {
    XRenderPictFormat* format = XRenderFindVisualFormat(fl_display, fl_visual->visual);
    const Picture source = XRenderCreatePicture(fl_display, pixmap, format, 0, nullptr);
    const Picture target = XRenderCreatePicture(fl_display, fl_window, format, 0, nullptr);
    XTransform shrink{};
    shrink.matrix[0][0] = XDoubleToFixed(1);
    shrink.matrix[1][1] = XDoubleToFixed(1);
    // Dividing through the last element keeps the scale exact, where 1/3 has no exact fixed-point
    // value. At scale 2 the centre of target pixel 5, at 5.5, maps to 2.75, inside source pixel 2.
    shrink.matrix[2][2] = XDoubleToFixed(scale);
    XRenderSetPictureTransform(fl_display, source, &shrink);
    XRenderSetPictureFilter(fl_display, source, FilterNearest, nullptr, 0);
    XRenderComposite(fl_display, PictOpSrc, source, None, target, 0, 0, 0, 0, 0, 0,
                     unsigned(width * scale), unsigned(height * scale));
    XRenderFreePicture(fl_display, target);
    XRenderFreePicture(fl_display, source);
}

} // namespace kronvel
