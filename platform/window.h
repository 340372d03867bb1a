#pragma once
// Window objects: a native window behind each, messages dispatched to handlers bound by
// message number, and commands from child controls bound by the control's identifier.
#include "platform/handles.h"
#include "platform/messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kronvel {

// What the class of a window looks like; filled by DescribeClass before the class is registered.
struct WindowClass {
    uint16_t Style = 0;    // CS_HREDRAW | CS_VREDRAW by default
    uint16_t Icon = 0;     // icon resource number, 0 for the default application icon
    HBRUSH Background = 0; // brush the paint cycle erases with
};

class Window {
  public:
    using Handler = std::function<void(Message&)>;

    // A window with a parent belongs to that parent: the parent's destruction releases it.
    Window(Window* parent, std::string_view title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creation attributes. X and Y are screen pixels for a top-level window and parent
    // client pixels for a child; sizes and a child's place are the design's, which the backend
    // shows N times as large at the desktop's scale N.
    struct Attributes {
        std::string Title;
        uint32_t Style = 0;
        uint32_t ExStyle = 0;
        int16_t X = 0, Y = 0, W = 0, H = 0;
        uint16_t Id = 0;
    } Attr;

    HWND HWindow = 0;
    Window* Parent = nullptr;

    // Makes the native window and those of its children, then runs Prepare. False on failure.
    bool Create();
    void Show();

    // The close request: asks CanClose and, when it may close, releases the object.
    void CloseWindow();
    virtual bool CanClose() { return true; }

    // Bound handlers. A command from a child goes to the handler of the child's identifier;
    // an unbound command does nothing.
    void OnMessage(uint16_t number, Handler handler);
    void OnCommand(uint16_t id, Handler handler);
    void Dispatch(Message& message);

    const std::vector<std::unique_ptr<Window>>& Children() const { return children; }

    // The class name a window registers; each distinct name is described once. The backend makes
    // the native window by it.
    virtual std::string_view ClassName() const { return "Window"; }

  protected:
    virtual void DescribeClass(WindowClass& windowClass);
    // Runs once the native window and its children exist, before the window is shown.
    virtual void Prepare() {}
    // The paint step, after the paint cycle has erased with the class background.
    virtual void Paint(HDC dc) { (void)dc; }

  private:
    friend class WindowRegistry;
    std::vector<std::unique_ptr<Window>> children;
    // Shared, so that a handler may bind anew or release its window while it runs.
    std::unordered_map<uint16_t, std::shared_ptr<Handler>> messageHandlers;
    std::unordered_map<uint16_t, std::shared_ptr<Handler>> commandHandlers;
};

// Releases the window object (running its destructor) as soon as the handler that is running
// now has returned; the toolkit cannot destroy a control inside that control's own callback.
void DestroyWindowObject(Window* window);

Window* WindowFromHandle(HWND window);

bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);

// While captured, the window gets every mouse message, also with the pointer outside it.
void SetCapture(HWND window);
void ReleaseCapture();
// The window that SetCapture named, 0 when none.
HWND GetCapture();

} // namespace kronvel
