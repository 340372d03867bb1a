// Wine's idle floor: a Windows program that makes one small window and only waits for messages.
// What it costs under Wine over a span, in CPU time and wake-ups, is what any program there costs
// for doing nothing, against which the bar's own figures are read.
#include <windows.h>

int main() {
    WNDCLASSW type{};
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"IdleFloor";
    RegisterClassW(&type);
    CreateWindowW(type.lpszClassName, L"Idle floor", WS_POPUP | WS_VISIBLE, 0, 600, 370, 23,
                  nullptr, nullptr, type.hInstance, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
