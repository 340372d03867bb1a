/*
 * Builds, runs and tears down the tree of window objects. A constructor registers its object for a
 * handle and hands it to the parent; Create then makes native windows down the tree and runs
 * Prepare on the way back up. Messages arrive from WindowRegistry at Dispatch, which picks the
 * handler by message number or, for a command, by control identifier. Closing asks CanClose, then
 * deletes the object at once or, inside a handler, once the outermost one has returned.
 */
#include "platform/window.h"

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/native.h"
#include "platform/styles.h"
#include "platform/window_registry.h"

#include <map>
#include <string>

namespace kronvel {
namespace {

std::map<std::string, WindowClass, std::less<>>& Classes() {
    static std::map<std::string, WindowClass, std::less<>> classes;
    return classes;
}

} // namespace

Window::Window(Window* parent, std::string_view title) : Parent(parent) {
    Attr.Title = title;
    Attr.Style = WS_CAPTION | WS_SYSMENU | WS_BORDER;
    HWindow = WindowRegistry::Register(*this);
    if (parent) {
        // The parent's unique_ptr takes ownership here, so a window with a parent must be made
        // with new, and nobody else may own it.
        parent->children.emplace_back(this);
    }
}

Window::~Window() {
    // Nothing reaches a window that is going: the toolkit still reports the mouse to it while
    // its children go, and what derives from it has gone already.
    WindowRegistry::Unregister(HWindow);
    // Children go first, in their order, while the parent's native window still holds theirs.
    auto owned = std::move(children);
    // The list was moved out first: each child's destructor searches Parent->children, finds it
    // empty, and leaves the vector this loop walks alone.
    for (auto& child : owned) {
        child.reset();
    }
    // The handle is already unregistered and SetTimer refuses such a handle, so no new timer can
    // follow this.
    native::KillTimersOf(HWindow);
    // Must precede native::DestroyWindow, which drops the binding that GetCapture finds the handle
    // by.
    if (GetCapture() == HWindow) {
        ReleaseCapture();
    }
    // A window deleted directly may still be queued for release; left there, it would be deleted
    // twice.
    WindowRegistry::Forget(this);
    native::DestroyWindow(HWindow);
    if (Parent) {
        auto& siblings = Parent->children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == this) {
                // The parent still owns a window that is deleted directly. The pointer is let go
                // before the erase, which would otherwise delete it again.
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

// The first window of a name describes the class for all that share it, so later ones do not get
// their DescribeClass called. Map entries stay put, which keeps the returned reference valid.
const WindowClass& WindowRegistry::ClassOf(Window& window) {
    auto& classes = Classes();
    auto found = classes.find(window.ClassName());
    if (found == classes.end()) {
        WindowClass described;
        window.DescribeClass(described);
        found = classes.emplace(std::string(window.ClassName()), described).first;
    }
    return found->second;
}

// Parents before children, children in their order; then the set-up, children first.
bool Window::Create() {
    if (!native::OpenDesktop()) {
        return false;
    }
    WindowRegistry::ClassOf(*this);
    if (!native::MakeWindow(*this)) {
        return false;
    }
    // Each child completes its own Create before the next begins: with children A and B, A's
    // Prepare runs while B has no native window yet.
    for (const auto& child : children) {
        if (!child->Create()) {
            return false;
        }
    }
    Prepare();
    return true;
}

void Window::Show() {
    native::ShowWindow(HWindow);
}

// A window that closes lets go of the mouse first; the main window ends every dialog too, and
// goes once the handler that runs them has returned.
void Window::CloseWindow() {
    Application* application = CurrentApplication();
    const bool isMain = application && application->MainWindow == this;
    if (isMain && !application->CanClose()) {
        return;
    }
    if (!CanClose()) {
        return;
    }
    if (GetCapture() == HWindow) {
        ReleaseCapture();
    }
    if (isMain) {
        EndRunningDialogs();
    }
    // Outside a handler this deletes the object at once, so no member may be used after it.
    DestroyWindowObject(this);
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

// Has to agree with Dispatch: WM_CLOSE counts as handled even when unbound, because Dispatch falls
// back to CloseWindow. A false answer leaves the native message to the system.
bool WindowRegistry::Handles(const Window& window, const Message& message) {
    if (message.Number == WM_COMMAND) {
        return window.commandHandlers.contains(message.WParam);
    }
    return message.Number == WM_CLOSE || window.messageHandlers.contains(message.Number);
}

void DestroyWindowObject(Window* window) {
    if (!window) {
        return;
    }
    if (WindowRegistry::InHandler()) {
        WindowRegistry::ScheduleRelease(window);
    } else {
        delete window;
    }
}

Window* WindowFromHandle(HWND window) {
    return WindowRegistry::Find(window);
}

bool MoveWindow(HWND handle, int x, int y, int width, int height, bool repaint) {
    Window* window = WindowRegistry::Find(handle);
    if (!window) {
        return false;
    }
    // PlaceWindow takes the place from Attr, so it is stored first. Values must fit 16 bits: 40000
    // would become -25536.
    window->Attr.X = int16_t(x);
    window->Attr.Y = int16_t(y);
    window->Attr.W = int16_t(width);
    window->Attr.H = int16_t(height);
    native::PlaceWindow(*window, repaint);
    return true;
}

} // namespace kronvel
