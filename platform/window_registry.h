#pragma once
// Internal: the window objects by handle, and how a message reaches one.
//
// Every Window object gets its handle at construction and keeps it for life. Everything the
// backend delivers (mouse, clicks, timers, the close request, posted messages) reaches the
// object through Deliver, which runs Window::Dispatch and, once no handler runs any more,
// releases the objects that DestroyWindowObject named meanwhile. After Halt nothing reaches an
// object and nothing paints any more.
#include "platform/handles.h"
#include "platform/window.h"

namespace kronvel {

class WindowRegistry {
  public:
    static HWND Register(Window& window);
    static void Unregister(HWND handle);
    // Thread-safe: whether the handle names a live window object.
    static bool Exists(HWND handle);
    static Window* Find(HWND handle);

    // Runs the window's handlers for the message, then the releases that fell due.
    static void Deliver(Window& window, Message& message);
    static void Deliver(HWND handle, Message& message);
    // Whether Dispatch would run something for the message: a bound handler, or the close request.
    static bool Handles(const Window& window, const Message& message);

    // The class the window registered (described once per class name at its first Create).
    static const WindowClass& ClassOf(Window& window);
    // The paint step of the window object.
    static void Paint(Window& window, HDC dc) {
        if (!Halted())
            window.Paint(dc);
    }

    // The run-time error stop: from now on no handler runs and no window paints.
    static void Halt();
    static bool Halted();

    // Dispatch nesting: DestroyWindowObject defers while a handler runs.
    static bool InHandler();
    static void ScheduleRelease(Window* window);
    static void Forget(Window* window);
};

} // namespace kronvel
