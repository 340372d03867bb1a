// The native side of window objects: FLTK widgets by handle, made, shown, placed and captured.
#include "platform/x11/desktop/window.h"
#include "platform/styles.h"
#include "platform/window_registry.h"
#include "platform/x11/desktop/bitmaps.h"
#include "platform/x11/desktop/bor_button.h"
#include "platform/x11/desktop/top_level.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace kronvel {
namespace {

inline constexpr uint16_t BN_CLICKED = 0;

struct Widgets {
    std::mutex mutex;
    std::unordered_map<HWND, Fl_Widget*> table;
};

// Never destroyed: a run-time error stop ends the program with its windows still open, and
// their widgets stay held here to the end.
Widgets& TheWidgets() {
    static Widgets& widgets = *new Widgets;
    return widgets;
}

HWND captured = 0;

// The parent hears of the click as WM_COMMAND with the button's identifier.
void OnClick(Fl_Widget*, void* data) {
    const HWND handle = HWND(reinterpret_cast<uintptr_t>(data));
    Window* button = WindowRegistry::Find(handle);
    if (!button || !button->Parent) {
        return;
    }
    Message command{button->Parent->HWindow, WM_COMMAND, button->Attr.Id,
                    MakeLong(handle, BN_CLICKED)};
    WindowRegistry::Deliver(*button->Parent, command);
}

Fl_Widget* MakeButton(const Window& window) {
    const uint16_t id = window.Attr.Id;
    auto* button = new BorButton(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H,
                                 window.Attr.Title.c_str());
    button->SetDefault((window.Attr.Style & 0xF) == BS_DEFPUSHBUTTON);
    button->SetPictures(FindBitmap(uint16_t(id + 1000)), FindBitmap(uint16_t(id + 3000)),
                        FindBitmap(uint16_t(id + 5000)));
    button->callback(OnClick, reinterpret_cast<void*>(uintptr_t(window.HWindow)));
    return button;
}

} // namespace

Fl_Widget* WidgetOf(HWND window) {
    auto& widgets = TheWidgets();
    std::lock_guard lock(widgets.mutex);
    const auto found = widgets.table.find(window);
    return found == widgets.table.end() ? nullptr : found->second;
}

void SetWidgetOf(HWND window, Fl_Widget* widget) {
    auto& widgets = TheWidgets();
    std::lock_guard lock(widgets.mutex);
    if (widget) {
        widgets.table[window] = widget;
    } else {
        widgets.table.erase(window);
    }
}

bool MakeWidget(Window& window) {
    if (WidgetOf(window.HWindow)) {
        return true;
    }
    if (!(window.Attr.Style & WS_CHILD)) {
        Fl_Group* outer = Fl_Group::current();
        Fl_Group::current(nullptr);
        auto* topLevel = new TopLevel(window);
        topLevel->end();
        Fl_Group::current(outer);
        SetWidgetOf(window.HWindow, topLevel);
        return true;
    }
    if (window.ClassName() != "BorBtn") {
        return true; // a control object: its dialog's template makes the control
    }
    Fl_Widget* parentWidget = window.Parent ? WidgetOf(window.Parent->HWindow) : nullptr;
    Fl_Group* container = parentWidget ? parentWidget->as_group() : nullptr;
    if (!container) {
        return false;
    }
    Fl_Widget* button = MakeButton(window);
    container->add(button);
    button->redraw(); // on a window that shows already
    SetWidgetOf(window.HWindow, button);
    return true;
}

void DestroyWidget(HWND window) {
    if (Fl_Widget* widget = WidgetOf(window)) {
        SetWidgetOf(window, nullptr);
        Fl::delete_widget(widget);
    }
}

void ShowWidget(HWND window) {
    if (Fl_Widget* widget = WidgetOf(window)) {
        widget->show();
    }
}

void PlaceWidget(Window& window, bool repaint) {
    Fl_Widget* widget = WidgetOf(window.HWindow);
    if (auto* topLevel = dynamic_cast<TopLevel*>(widget)) {
        topLevel->Place(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H);
        if (repaint) {
            topLevel->Invalidate();
        }
    } else if (widget) {
        widget->resize(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H);
        if (repaint && widget->window()) {
            widget->window()->redraw();
        }
    }
}

void SetCapture(HWND window) {
    captured = window;
    // FLTK grabs through the X window, which exists only once shown; the show grabs then.
    Fl_Widget* widget = WidgetOf(window);
    Fl_Window* topLevel = widget ? widget->top_window() : nullptr;
    Fl::grab(topLevel && topLevel->shown() ? topLevel : nullptr);
}

void ReleaseCapture() {
    captured = 0;
    Fl::grab(nullptr);
}

HWND GetCapture() {
    return captured;
}

} // namespace kronvel
