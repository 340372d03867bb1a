/*
 * Holds the drawing primitives and the class template that the dialog controls build on. The
 * strokes use the stock DC pen and brush, whose colour is set on the DC itself, so no GDI object
 * is made or freed for each call.
 */
#include "platform/win32/dialogs/bwcc_look.h"

#include "platform/win32/desktop/font.h"
#include "platform/win32/desktop/window.h"

namespace kronvel::bwcc {

WNDCLASSEXW ControlClass(const wchar_t* name, WNDPROC procedure) {
    // Fields not set here stay zero, such as the background brush and the extra bytes; callers
    // fill in theirs before registering.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = name;
    return windowClass;
}

::HBRUSH FaceBrush() {
    // Made on the first call and shared by later ones, so a caller must not delete it.
    static const ::HBRUSH brush = ::CreateSolidBrush(Face);
    return brush;
}

void Line(::HDC dc, int x0, int y0, int x1, int y1, ::COLORREF colour) {
    // LineTo leaves out its end point, so the last pixel is set separately below.
    const ::HGDIOBJ pen = ::SelectObject(dc, ::GetStockObject(DC_PEN));
    ::SetDCPenColor(dc, colour);
    ::MoveToEx(dc, x0, y0, nullptr);
    ::LineTo(dc, x1, y1);
    ::SetPixel(dc, x1, y1, colour);
    ::SelectObject(dc, pen);
}

void Outline(::HDC dc, int x, int y, int w, int h, ::COLORREF colour) {
    if (w <= 0 || h <= 0)
        return;
    // A 4 x 3 box at 0, 0 has its corners at (0,0), (3,0), (3,2) and (0,2).
    Line(dc, x, y, x + w - 1, y, colour);
    Line(dc, x + w - 1, y, x + w - 1, y + h - 1, colour);
    Line(dc, x + w - 1, y + h - 1, x, y + h - 1, colour);
    Line(dc, x, y + h - 1, x, y, colour);
}

void Fill(::HDC dc, int x, int y, int w, int h, ::COLORREF colour) {
    // FillRect leaves out the right and bottom edges, so x + w and y + h fill exactly w by h
    // pixels.
    const RECT box{x, y, x + w, y + h};
    ::SetDCBrushColor(dc, colour);
    ::FillRect(dc, &box, static_cast<::HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void DrawFocusRing(::HDC dc, int x, int y, int w, int h) {
    // Every second pixel is set: a width of 5 gives dots at 0, 2 and 4.
    for (int i = 0; i < w; i += 2) {
        ::SetPixel(dc, x + i, y, Ink);
        ::SetPixel(dc, x + i, y + h - 1, Ink);
    }
    for (int i = 0; i < h; i += 2) {
        ::SetPixel(dc, x, y + i, Ink);
        ::SetPixel(dc, x + w - 1, y + i, Ink);
    }
}

void DrawTextFocusRing(::HDC dc, int x, int y, int w, int h) {
    DrawFocusRing(dc, x - look::FocusRingMarginX, y - look::FocusRingMarginY,
                  w + 2 * look::FocusRingMarginX, h + 2 * look::FocusRingMarginY);
}

SIZE DrawLabel(::HDC dc, std::wstring_view text, const RECT& box, ::COLORREF colour, UINT across) {
    const ::HGDIOBJ font = ::SelectObject(dc, SystemFont());
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.data(), int(text.size()), &size);
    RECT area = box;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, colour);
    ::DrawTextW(dc, text.data(), int(text.size()), &area,
                across | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc, font);
    // The full extent of the text, even where the box cut it off.
    return size;
}

} // namespace kronvel::bwcc
