#include "platform/win32/desktop/top_level.h"

#include "platform/gdi.h"
#include "platform/resource_lookup.h"
#include "platform/win32/desktop/bitmaps.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/gdi_native.h"
#include "platform/win32/desktop/screen_room.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/system/text.h"
#include "platform/window_registry.h"

#include <map>
#include <string>

namespace kronvel {
namespace {

void PaintCycle(Window& window, ::HWND native) {
    PAINTSTRUCT paint;
    ::HDC nativeDc = BeginPaint(native, &paint); // erases with the class background first
    const HDC dc = AdoptDC(window.HWindow, nativeDc);
    WindowRegistry::Paint(window, dc);
    ReleaseDC(window.HWindow, dc);
    EndPaint(native, &paint);
}

// On a screen of another DPI the window takes the new scale at once, its top left corner and
// its screen place kept (not the place the system offers), and its children theirs. A window
// wholly on its monitor before, whose DPI changed there, stays wholly on it, the corner nearest
// to the monitor's edges kept, and the object holds its new place.
void TakeNewScale(Window& window, ::HWND native, UINT dotsPerInch) {
    RECT before{};
    ::GetWindowRect(native, &before);
    TakeScale(native, dotsPerInch);
    if (const auto monitor = MonitorHolding(before)) {
        const RECT grown = DevicePlace(window, ScaleOf(native));
        const ScreenRect after = Regrown(AsScreenRect(before), grown.right - grown.left,
                                         grown.bottom - grown.top, *monitor);
        window.Attr.X = after.X;
        window.Attr.Y = after.Y;
    }
    PlaceNativeWindow(window, true);
    for (const auto& child : window.Children())
        PlaceNativeWindow(*child, true);
    ::RedrawWindow(native, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK TopLevelProcedure(::HWND native, UINT number, WPARAM wParam, LPARAM lParam) {
    if (number == WM_NCDESTROY) {
        ForgetScale(native);
    }
    if (number == WM_PAINT || number == WM_DPICHANGED) {
        if (Window* window = WindowRegistry::Find(HandleOf(native))) {
            if (number == WM_PAINT)
                PaintCycle(*window, native);
            else
                TakeNewScale(*window, native, LOWORD(wParam));
            return 0;
        }
    }
    if (DeliverNative(native, number, wParam, lParam)) {
        return 0;
    }
    // A window of ours closes only through its object, never by the system's own destruction.
    if (number == WM_CLOSE) {
        return 0;
    }
    return DefWindowProcW(native, number, wParam, lParam);
}

::HICON ClassIcon(uint16_t icon) {
    if (::HICON made = FindIcon(icon ? icon : IconBitmapId())) {
        return made;
    }
    return LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
}

} // namespace

const wchar_t* TopLevelClass(Window& window) {
    // Our own prefix keeps the names apart from the controls' and the dialogs' classes.
    static std::map<std::string, std::wstring, std::less<>> registered;
    if (const auto found = registered.find(window.ClassName()); found != registered.end()) {
        return found->second.c_str();
    }
    const WindowClass& described = WindowRegistry::ClassOf(window);
    std::wstring name = L"Kronvel." + Widen(window.ClassName());
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = described.Style;
    windowClass.lpfnWndProc = TopLevelProcedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.hIcon = ClassIcon(described.Icon);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<::HBRUSH>(NativeObject(described.Background));
    windowClass.lpszClassName = name.c_str();
    if (!RegisterClassExW(&windowClass)) {
        return nullptr;
    }
    return registered.emplace(std::string(window.ClassName()), std::move(name))
        .first->second.c_str();
}

} // namespace kronvel
