// Not built yet: real GDI.
#include "platform/gdi.h"

namespace kronvel {

HDC GetDC(HWND) {
    return 0;
}
int ReleaseDC(HWND, HDC) {
    return 0;
}
HPEN CreatePen(int, int, COLORREF) {
    return 0;
}
HBRUSH CreateSolidBrush(COLORREF) {
    return 0;
}
HGDIOBJ GetStockObject(int) {
    return 0;
}
HGDIOBJ SelectObject(HDC, HGDIOBJ) {
    return 0;
}
bool DeleteObject(HGDIOBJ) {
    return false;
}
bool Rectangle(HDC, int, int, int, int) {
    return false;
}
void MoveTo(HDC, int, int) {}
bool LineTo(HDC, int, int) {
    return false;
}
int IntersectClipRect(HDC, int, int, int, int) {
    return 0;
}
COLORREF SetBkColor(HDC, COLORREF) {
    return 0;
}
bool TextOut(HDC, int, int, const char*, int) {
    return false;
}

} // namespace kronvel
