// Not built yet: window objects over real windows.
#include "platform/win32/window.h"

#include "platform/native.h"
#include "platform/window.h"

namespace kronvel {

// Only the module handle comes from the system here; the window calls keep no state and return
// fixed empty results, so their order does not matter.
HINSTANCE ModuleInstance() {
    // A null name gives the executable's own module, without adding a reference, so the handle
    // must not be freed.
    return GetModuleHandleW(nullptr);
}
::HWND NativeOf(HWND) {
    return nullptr;
}
HWND HandleOf(::HWND) {
    return 0;
}
void BindNative(HWND, ::HWND) {}
bool DeliverNative(::HWND, UINT, WPARAM, LPARAM) {
    return false;
}

bool native::MakeWindow(Window&) {
    return false;
}
void native::DestroyWindow(HWND) {}
void native::ShowWindow(HWND) {}
void native::PlaceWindow(Window&, bool) {}

void SetCapture(HWND) {}
void ReleaseCapture() {}
HWND GetCapture() {
    return 0;
}

} // namespace kronvel
