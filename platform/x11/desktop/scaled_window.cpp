#include "platform/x11/desktop/scaled_window.h"

#include "platform/x11/desktop/screen_room.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>

#include <algorithm>
#include <map>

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

// The topmost shown widget at the place in the group, inside its groups but not its windows.
Fl_Widget* WidgetAt(Fl_Group& group, int x, int y) {
    for (int i = group.children() - 1; i >= 0; --i) {
        Fl_Widget& child = *group.child(i);
        if (!child.visible() || child.as_window() || x < child.x() || y < child.y() ||
            x >= child.x() + child.w() || y >= child.y() + child.h())
            continue;
        Fl_Group* inner = child.as_group();
        Fl_Widget* found = inner ? WidgetAt(*inner, x, y) : nullptr;
        return found ? found : &child;
    }
    return nullptr;
}

// The drop-down that a press or a space opens now, if FLTK's own would open it.
Fl_Menu_* DropDown(int event, Fl_Window& window) {
    Fl_Widget* widget = nullptr;
    if (event == FL_PUSH)
        widget = WidgetAt(window, Fl::e_x, Fl::e_y);
    else if (event == FL_KEYBOARD && Fl::event_key() == ' ' && Fl::focus() &&
             Fl::focus()->window() == &window)
        widget = Fl::focus();
    auto* menu = dynamic_cast<Fl_Menu_*>(widget);
    const bool pullsDown = dynamic_cast<Fl_Choice*>(menu) ||
                           (dynamic_cast<Fl_Menu_Button*>(menu) && menu->type() == 0);
    return pullsDown && menu->active_r() && menu->menu() ? menu : nullptr;
}

// FLTK opens a drop-down at its widget's place and size, the design's here, and in its text's
// size: the window opens it N times as far from its corner, as large and in text as tall, under
// the widget as it shows.
void PullDown(Fl_Menu_& menu, int n) {
    if (Fl::visible_focus())
        Fl::focus(&menu);
    const Fl_Fontsize size = menu.textsize();
    const Fl_Color colour = menu.color();
    auto* choice = dynamic_cast<Fl_Choice*>(&menu);
    if (choice)
        choice->color(FL_BACKGROUND2_COLOR); // a choice's list is white, as FLTK's own
    menu.textsize(size * n);
    const Fl_Menu_Item* picked =
        menu.menu()->pulldown(menu.x() * n, menu.y() * n, menu.w() * n, menu.h() * n,
                              choice ? menu.mvalue() : nullptr, &menu);
    menu.textsize(size);
    menu.color(colour);
    if (picked && !picked->submenu()) {
        menu.picked(picked);
        menu.redraw();
    }
}

// The windows that a scaled window fills, each with its filler.
std::map<const Fl_Window*, ScaledWindow*>& Fillers() {
    static std::map<const Fl_Window*, ScaledWindow*> fillers;
    return fillers;
}

// The scaled window that the server's window is, or that fills it.
ScaledWindow* ScaledAs(Fl_Window* window) {
    if (auto* scaled = dynamic_cast<ScaledWindow*>(window))
        return scaled;
    const auto filler = Fillers().find(window);
    return filler == Fillers().end() ? nullptr : filler->second;
}

// The pointer's place comes from the server in the window's screen pixels; FLTK hands it on to
// the widget under it, or to the one it is held on, in the window's own, the design's.
int ToDesignPixels(int event, Fl_Window* window) {
    ScaledWindow* scaled = ScaledAs(window);
    if (scaled && scaled->Scale() > 1 && CarriesPointer(event)) {
        Fl::e_x = DividedDown(Fl::e_x, scaled->Scale());
        Fl::e_y = DividedDown(Fl::e_y, scaled->Scale());
    }
    // Keys go to the focus, whose window may be another than the one the server names.
    if (event == FL_KEYBOARD && Fl::focus())
        scaled = ScaledAs(Fl::focus()->window());
    if (scaled && scaled->Scale() > 1 && !Fl::grab())
        if (Fl_Menu_* menu = DropDown(event, *scaled)) {
            PullDown(*menu, scaled->Scale());
            return 1;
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

ScaledWindow::~ScaledWindow() {
    std::erase_if(Fillers(), [this](const auto& filled) { return filled.second == this; });
}

void ScaledWindow::Fill(Fl_Window& window) {
    Fillers()[&window] = this;
}

void ScaledWindow::FitScreen() {
    fitsScreen = true;
    ScaleChanged(DesktopScale());
}

int ScaledWindow::Taken(int desktopScale) {
    if (!fitsScreen)
        return desktopScale;
    const Fl_Window* top = top_window();
    const ScreenRect area = shown() && top ? WorkAreaOf({top->x(), top->y(), top->w(), top->h()})
                                           : WorkAreaUnderPointer();
    return FittingScale(designW, designH, desktopScale, area);
}

void ScaledWindow::ScaleChanged(int newScale) {
    scale = Taken(newScale);
    const int w = designW * scale, h = designH * scale;
    if (modal())
        size_range(w, h, w, h); // a dialog stays fixed at its size
    Rescaled();
    redraw();
}

void ScaledWindow::Rescaled() {
    if (!shown())
        return PlaceDesign(x(), y(), designW, designH);
    const Frame frame = DialogFrame();
    const ScreenRect before = Framed({x(), y(), w(), h()}, frame);
    const ScreenRect after =
        Regrown(before, designW * scale + frame.Left + frame.Right,
                designH * scale + frame.Top + frame.Bottom, WorkAreaOf(before));
    PlaceDesign(after.X + frame.Left, after.Y + frame.Top, designW, designH);
}

} // namespace kronvel
