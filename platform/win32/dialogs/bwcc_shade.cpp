/*
 * Draws the engraved decorations of a dialog and registers their window class. The low style bits
 * pick a divider line or a group box on each paint, and drawing goes through PaintScaled, so the
 * code here works in unscaled pixels. The window takes no part in input.
 */
#include "platform/win32/dialogs/bwcc_shade.h"

#include "platform/styles.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/font.h"
#include "platform/win32/dialogs/bwcc_look.h"
#include "platform/win32/dialogs/dialog_text.h"

#include <string>

namespace kronvel::bwcc {
namespace {

constexpr int CaptionIndent = 8;

// A groove: a shadow line with a light line one pixel below or to the right of it.
void EngravedBox(::HDC dc, int x, int y, int w, int h) {
    // Light goes first so that the shadow wins where the two outlines cross. For a 10 x 6 box at
    // 0, 0 the light outline spans 1 to 9 across and the shadow 0 to 8.
    Outline(dc, x + 1, y + 1, w - 1, h - 1, Light);
    Outline(dc, x, y, w - 1, h - 1, Shadow);
}

void DrawGroupBox(::HDC dc, ::HWND shade, int w, int h) {
    const std::wstring caption = WindowText(shade);
    // The caption is measured in the font that DrawLabel uses, or the gap would not fit the text.
    const ::HGDIOBJ font = ::SelectObject(dc, SystemFont());
    SIZE text{};
    ::GetTextExtentPoint32W(dc, caption.data(), int(caption.size()), &text);
    ::SelectObject(dc, font);
    // The top line runs through the middle of the caption: a 16 pixel high text puts it at 8 and
    // makes the box 8 pixels shorter.
    const int lineY = caption.empty() ? 0 : text.cy / 2;
    EngravedBox(dc, 0, lineY, w, h - lineY);
    if (caption.empty())
        return;
    // Breaks the groove behind the caption, with two spare pixels on either side.
    Fill(dc, CaptionIndent - 2, 0, text.cx + 4, text.cy, Face);
    DrawLabel(dc, caption, {CaptionIndent, 0, CaptionIndent + text.cx, text.cy}, Ink);
}

void Draw(::HDC dc, ::HWND shade, const RECT& area) {
    // The right and bottom edges serve as width and height, so the area has to start at 0, 0.
    const int w = area.right;
    const int h = area.bottom;
    switch (::GetWindowLongW(shade, GWL_STYLE) & 0xF) {
    case BSS_HDIP:
        // The pair straddles the middle: a height of 4 puts the shadow on row 1 and the light on
        // row 2.
        Line(dc, 0, h / 2 - 1, w - 1, h / 2 - 1, Shadow);
        Line(dc, 0, h / 2, w - 1, h / 2, Light);
        break;
    case BSS_VDIP:
        Line(dc, w / 2 - 1, 0, w / 2 - 1, h - 1, Shadow);
        Line(dc, w / 2, 0, w / 2, h - 1, Light);
        break;
    default:
        DrawGroupBox(dc, shade, w, h);
        break;
    }
}

void Paint(::HWND shade) {
    PAINTSTRUCT paint;
    const ::HDC target = ::BeginPaint(shade, &paint);
    RECT client;
    ::GetClientRect(shade, &client);
    PaintScaled(target, client, ScaleOf(shade),
                [&](::HDC dc, const RECT& area) { Draw(dc, shade, area); });
    ::EndPaint(shade, &paint);
}

LRESULT CALLBACK ShadeProcedure(::HWND shade, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        // Passes the mouse on to the window of the same thread that lies below.
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(SystemFont(ScaleOf(shade)));
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(shade);
        return 0;
    default:
        return ::DefWindowProcW(shade, message, wParam, lParam);
    }
}

} // namespace

bool RegisterBorShade() {
    WNDCLASSEXW windowClass = ControlClass(L"BorShade", ShadeProcedure);
    return ::RegisterClassExW(&windowClass) != 0;
}

} // namespace kronvel::bwcc
