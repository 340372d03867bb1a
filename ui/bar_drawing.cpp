/*
 * Paints directly on the bar's window: DrawFrame draws the outline and a sunken field, DrawLine
 * the status text inside that field. DrawLine keeps within the field's border, so a new text needs
 * no new frame.
 */
#include "ui/bar_window.h"

#include "platform/gdi.h"

namespace kronvel {
namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF DarkGrey = RGB(100, 100, 100);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF LightGrey = RGB(192, 192, 192);

} // namespace

void BarWindow::DrawFrame() {
    const HDC dc = GetDC(HWindow);
    const HGDIOBJ hollowBrush = GetStockObject(NULL_BRUSH);
    const HPEN darkGreyPen = CreatePen(PS_SOLID, 1, DarkGrey);
    const HPEN whitePen = CreatePen(PS_SOLID, 1, White);
    const HPEN blackPen = CreatePen(PS_SOLID, 1, Black);
    SelectObject(dc, hollowBrush);
    SelectObject(dc, blackPen);
    Rectangle(dc, 0, 0, BarWidth, BarHeight);
    // Dark grey on the left and top against white on the right and bottom makes the field look
    // sunken. Each LineTo goes on from where the last one ended.
    SelectObject(dc, darkGreyPen);
    MoveTo(dc, 4, 20);
    LineTo(dc, 4, 2);
    LineTo(dc, 306, 2);
    SelectObject(dc, whitePen);
    LineTo(dc, 306, 20);
    LineTo(dc, 4, 20);
    ReleaseDC(HWindow, dc);
    DeleteObject(darkGreyPen);
    DeleteObject(whitePen);
    DeleteObject(blackPen);
}

void BarWindow::DrawLine() {
    const HDC dc = GetDC(HWindow);
    const HBRUSH brush = CreateSolidBrush(LightGrey);
    const HPEN pen = CreatePen(PS_SOLID, 1, LightGrey);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    // Rectangle leaves out its right and bottom edges, so this covers x 5 to 304 and y 3 to 18.
    Rectangle(dc, 5, 3, 305, 19);
    SetBkColor(dc, LightGrey);
    // Only inside the fill, so that the next line wipes all of this one and a long line never
    // runs into the buttons.
    IntersectClipRect(dc, 5, 3, 305, 19);
    TextOut(dc, 8, 3, Status.LineText.c_str(), int(Status.LineText.size()));
    ReleaseDC(HWindow, dc);
    DeleteObject(brush);
    DeleteObject(pen);
}

} // namespace kronvel
