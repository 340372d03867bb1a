#pragma once
// Drawing on a window's whole client area, outside the paint cycle too: what is drawn shows at
// once and stays when the window is covered and uncovered.
#include "platform/handles.h"

namespace kronvel {

inline constexpr int PS_SOLID = 0;

// Stock objects: the system's own, never deleted.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int BLACK_PEN = 7;

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HGDIOBJ GetStockObject(int object);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool DeleteObject(HGDIOBJ object);

// Outline on x = left and x = right - 1, y = top and y = bottom - 1; inside, the brush.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
void MoveTo(HDC dc, int x, int y);
// Up to (x, y), that end pixel not drawn.
bool LineTo(HDC dc, int x, int y);
// Nothing is drawn outside the rectangle from then on (right and bottom excluded).
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

COLORREF SetBkColor(HDC dc, COLORREF colour);
// The system font, black on opaque cells of the background colour; (x, y) is the first
// cell's top-left corner.
bool TextOut(HDC dc, int x, int y, const char* text, int count);

} // namespace kronvel
