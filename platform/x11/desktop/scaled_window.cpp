#include "platform/x11/desktop/scaled_window.h"

#include <FL/Fl.H>

#include <algorithm>

namespace kronvel {
namespace {

bool CarriesPointer(int event) {
    switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOVE:
    case FL_ENTER:
    case FL_LEAVE:
    case FL_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

int DividedDown(int value, int by) {
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// The pointer's place comes from the server in the window's screen pixels; FLTK hands it on to
// the widget under it, or to the one it is held on, in the window's own, the design's.
int ToDesignPixels(int event, Fl_Window* window) {
    const auto* scaled = dynamic_cast<const ScaledWindow*>(window);
    if (scaled && scaled->Scale() > 1 && CarriesPointer(event)) {
        Fl::e_x = DividedDown(Fl::e_x, scaled->Scale());
        Fl::e_y = DividedDown(Fl::e_y, scaled->Scale());
    }
    return Fl::handle_(event, window);
}

void DispatchOnce() {
    static bool dispatching = false;
    if (!dispatching) {
        Fl::event_dispatch(ToDesignPixels);
        dispatching = true;
    }
}

} // namespace

ScaledWindow::ScaledWindow(int x, int y, int w, int h, const char* label)
    : Fl_Double_Window(x, y, std::max(w, 1) * DesktopScale(), std::max(h, 1) * DesktopScale(),
                       label),
      scale(DesktopScale()), designW(std::max(w, 1)), designH(std::max(h, 1)) {
    MadeAtScale();
}

ScaledWindow::ScaledWindow(int w, int h, const char* label)
    : Fl_Double_Window(std::max(w, 1) * DesktopScale(), std::max(h, 1) * DesktopScale(), label),
      scale(DesktopScale()), designW(std::max(w, 1)), designH(std::max(h, 1)) {
    MadeAtScale();
}

// The widgets keep their design places however large the window grows.
void ScaledWindow::MadeAtScale() {
    resizable(nullptr);
    DispatchOnce();
    if (scale > 1)
        design.Resize(designW, designH);
}

void ScaledWindow::PlaceDesign(int x, int y, int w, int h) {
    designW = std::max(w, 1);
    designH = std::max(h, 1);
    resize(x, y, designW * scale, designH * scale);
    if (scale > 1)
        design.Resize(designW, designH);
}

void ScaledWindow::DrawDesign() {
    Fl_Double_Window::draw();
}

void ScaledWindow::draw() {
    if (scale == 1)
        return DrawDesign();
    design.Begin();
    DrawDesign();
    design.End();
    design.CopyOutEnlarged(scale);
}

void ScaledWindow::ScaleChanged(int newScale) {
    scale = newScale;
    const int w = designW * scale, h = designH * scale;
    if (modal())
        size_range(w, h, w, h); // a dialog stays fixed at its size
    Rescaled();
    redraw();
}

void ScaledWindow::Rescaled() {
    PlaceDesign(x(), y(), designW, designH);
}

} // namespace kronvel
