/*
 * Sends mouse and key input through SendInput and reads the screen back as pictures, so that tests
 * can act as a user and check what shows. Each mouse call carries an absolute position, and a
 * press or release is preceded by a move to the same place. Input is only queued when these calls
 * return: a test has to wait for its effect before it reads the screen.
 */
#include "tests/platform/win32/desktop_screen.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel::test {
namespace {

// Absolute positions go in sixty-five-thousandths of the screen; rounded up, the system's
// rounding down gives the pixel back.
void SendMouse(DWORD flags, int x, int y) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a screen 1280 wide, x = 3 gives 154, which the system turns back into 3; rounded down,
    // 153 would land on pixel 2.
    input.mi.dx = (x * 65536 + w - 1) / w;
    input.mi.dy = (y * 65536 + h - 1) / h;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

void SendKey(uint16_t virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

} // namespace

Picture ReadScreen(int x, int y, int w, int h) {
    ::HDC screen = ::GetDC(nullptr);
    ::HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ::HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const ::HGDIOBJ previous = ::SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, w, h, screen, x, y, SRCCOPY);
    GdiFlush();
    Picture pixels{w, h, {}};
    const auto* bgra = static_cast<const uint8_t*>(bits);
    // The bytes lie as blue, green, red and one unused, and are turned round here; the negative
    // height above makes the first pixel the top left one.
    for (int i = 0; i < w * h; ++i) {
        pixels.Pixels.push_back({bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]});
    }
    ::SelectObject(copy, previous);
    ::DeleteObject(bitmap);
    DeleteDC(copy);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

Rgb ScreenAt(int x, int y) {
    return ReadScreen(x, y, 1, 1).At(0, 0);
}

void MovePointer(int x, int y) {
    SendMouse(0, x, y);
}

// A move first: a press with no motion before it may go to the window the pointer was over.
void PressLeft(int x, int y) {
    SendMouse(0, x, y);
    SendMouse(MOUSEEVENTF_LEFTDOWN, x, y);
}

void ReleaseLeft(int x, int y) {
    SendMouse(0, x, y);
    SendMouse(MOUSEEVENTF_LEFTUP, x, y);
}

void TypeKey(uint16_t virtualKey) {
    SendKey(virtualKey, 0);
    SendKey(virtualKey, KEYEVENTF_KEYUP);
}

} // namespace kronvel::test
