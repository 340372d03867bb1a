#include "platform/window.h"

#include "platform/application.h"
#include "platform/gdi.h"
#include "platform/native_display.h"
#include "platform/native_timer.h"
#include "platform/native_window.h"
#include "platform/styles.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <map>
#include <string>

namespace kronvel {
namespace {

HWND captured = 0;

std::map<std::string, WindowClass, std::less<>>& Classes() {
    static std::map<std::string, WindowClass, std::less<>> classes;
    return classes;
}

} // namespace

Window::Window(Window* parent, std::string_view title) : Parent(parent) {
    Attr.Title = title;
    Attr.Style = WS_CAPTION | WS_SYSMENU | WS_BORDER;
    HWindow = NativeWindows::Register(*this);
    if (parent) {
        parent->children.emplace_back(this);
    }
}

Window::~Window() {
    // Children go first, in their order, while the parent's widget still holds theirs.
    auto owned = std::move(children);
    for (auto& child : owned) {
        child.reset();
    }
    KillTimersOf(HWindow);
    if (captured == HWindow) {
        ReleaseCapture();
    }
    NativeWindows::Forget(this);
    NativeWindows::Unregister(HWindow);
    if (Parent) {
        auto& siblings = Parent->children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == this) {
                it->release();
                siblings.erase(it);
                break;
            }
        }
    }
    Application* application = CurrentApplication();
    if (application && application->MainWindow == this) {
        application->MainWindow = nullptr;
        PostQuitMessage(0);
    }
}

void Window::DescribeClass(WindowClass& windowClass) {
    windowClass.Style = CS_HREDRAW | CS_VREDRAW;
    windowClass.Icon = 0;
    windowClass.Background = GetStockObject(WHITE_BRUSH);
}

const WindowClass& NativeWindows::ClassOf(Window& window) {
    auto& classes = Classes();
    auto found = classes.find(window.ClassName());
    if (found == classes.end()) {
        WindowClass described;
        window.DescribeClass(described);
        found = classes.emplace(std::string(window.ClassName()), described).first;
    }
    return found->second;
}

bool Window::Create() {
    if (!OpenDisplay()) {
        return false;
    }
    NativeWindows::ClassOf(*this);
    Fl_Group* outer = Fl_Group::current();
    Fl_Group* container = nullptr;
    if (Attr.Style & WS_CHILD) {
        Fl_Widget* parentWidget = Parent ? NativeWindows::Widget(Parent->HWindow) : nullptr;
        container = parentWidget ? parentWidget->as_group() : nullptr;
        if (!container) {
            return false;
        }
    }
    Fl_Group::current(container);
    const bool made = NativeWindows::CreateTree(*this);
    Fl_Group::current(outer);
    return made;
}

void Window::Show() {
    if (Fl_Widget* widget = NativeWindows::Widget(HWindow)) {
        widget->show();
    }
}

void Window::CloseWindow() {
    Application* application = CurrentApplication();
    const bool isMain = application && application->MainWindow == this;
    if (isMain && !application->CanClose()) {
        return;
    }
    if (CanClose()) {
        DestroyWindowObject(this);
    }
}

void Window::OnMessage(uint16_t number, Handler handler) {
    messageHandlers[number] = std::make_shared<Handler>(std::move(handler));
}

void Window::OnCommand(uint16_t id, Handler handler) {
    commandHandlers[id] = std::make_shared<Handler>(std::move(handler));
}

void Window::Dispatch(Message& message) {
    auto& table = message.Number == WM_COMMAND ? commandHandlers : messageHandlers;
    const uint16_t key = message.Number == WM_COMMAND ? message.WParam : message.Number;
    if (const auto found = table.find(key); found != table.end()) {
        const std::shared_ptr<Handler> handler = found->second;
        (*handler)(message);
    } else if (message.Number == WM_CLOSE) {
        CloseWindow();
    }
}

void DestroyWindowObject(Window* window) {
    if (!window) {
        return;
    }
    if (NativeWindows::InHandler()) {
        NativeWindows::ScheduleRelease(window);
    } else {
        delete window;
    }
}

Window* WindowFromHandle(HWND window) {
    return NativeWindows::Find(window);
}

bool MoveWindow(HWND handle, int x, int y, int width, int height, bool repaint) {
    Window* window = NativeWindows::Find(handle);
    if (!window) {
        return false;
    }
    window->Attr.X = int16_t(x);
    window->Attr.Y = int16_t(y);
    window->Attr.W = int16_t(width);
    window->Attr.H = int16_t(height);
    Fl_Widget* widget = NativeWindows::Widget(handle);
    if (auto* topLevel = dynamic_cast<NativeTopLevel*>(widget)) {
        topLevel->Place(window->Attr.X, window->Attr.Y, window->Attr.W, window->Attr.H);
        if (repaint) {
            topLevel->Invalidate();
        }
    } else if (widget) {
        widget->resize(x, y, width, height);
        if (repaint && widget->window()) {
            widget->window()->redraw();
        }
    }
    return true;
}

void SetCapture(HWND window) {
    captured = window;
    // FLTK grabs through the X window, which exists only once shown; the show grabs then.
    Fl_Widget* widget = NativeWindows::Widget(window);
    Fl_Window* topLevel = widget ? widget->top_window() : nullptr;
    Fl::grab(topLevel && topLevel->shown() ? topLevel : nullptr);
}

void ReleaseCapture() {
    captured = 0;
    Fl::grab(nullptr);
}

HWND CapturedWindow() {
    return captured;
}

} // namespace kronvel
