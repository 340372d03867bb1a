// Not built yet: window objects over real windows.
#include "platform/window.h"
#include "platform/native.h"

namespace kronvel {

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
