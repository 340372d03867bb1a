// Drawing contexts: real GDI device contexts behind 16-bit handles. A context of a window draws
// on its whole client area, over the child windows too, at once; the system keeps what was drawn
// when the window is covered (and its paint cycle draws it again where it does not). Callers give
// design pixels; at the window's scale N each becomes an N x N block, and the text is the font
// N times as tall.
#include "platform/gdi.h"

#include "platform/handle_table.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/font.h"
#include "platform/win32/desktop/gdi_native.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/system/text.h"

#include <utility>

namespace kronvel {
namespace {

struct DeviceContext {
    ::HDC Native = nullptr;
    HWND Window = 0;
    ::HWND NativeWindow = nullptr;
    bool Adopted = false; // the caller gives the real context back, not ReleaseDC
    int Saved = 0;        // the real context's state before ours
    int Scale = 1;        // the window's N
    POINT At{};           // the current position, in design pixels
};

HandleTable<DeviceContext>& TheContexts() {
    static HandleTable<DeviceContext> contexts;
    return contexts;
}

::HDC NativeDC(HDC dc) {
    const DeviceContext* context = TheContexts().Find(dc);
    return context ? context->Native : nullptr;
}

// The colour of the context's pen; false for the null pen.
bool PenColour(::HDC dc, COLORREF& colour) {
    LOGPEN pen{};
    if (!::GetObjectW(::GetCurrentObject(dc, OBJ_PEN), sizeof pen, &pen) ||
        pen.lopnStyle == PS_NULL)
        return false;
    colour = pen.lopnColor;
    return true;
}

void FillBlocks(::HDC dc, const RECT& blocks, COLORREF colour) {
    ::SetDCBrushColor(dc, colour);
    ::FillRect(dc, &blocks, static_cast<::HBRUSH>(::GetStockObject(DC_BRUSH)));
}

// A wider pen would be centred on the outline: the design's one-pixel outline is drawn as N-pixel
// strips instead, and the inside with the context's brush.
void ScaledRectangle(::HDC dc, int n, int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    COLORREF ink = 0;
    if (PenColour(dc, ink)) {
        FillBlocks(dc, {left * n, top * n, right * n, (top + 1) * n}, ink);
        FillBlocks(dc, {left * n, (bottom - 1) * n, right * n, bottom * n}, ink);
        FillBlocks(dc, {left * n, top * n, (left + 1) * n, bottom * n}, ink);
        FillBlocks(dc, {(right - 1) * n, top * n, right * n, bottom * n}, ink);
    }
    LOGBRUSH brush{};
    const ::HGDIOBJ current = ::GetCurrentObject(dc, OBJ_BRUSH);
    if (right - left > 2 && bottom - top > 2 && ::GetObjectW(current, sizeof brush, &brush) &&
        brush.lbStyle != BS_NULL) {
        const RECT inside{(left + 1) * n, (top + 1) * n, (right - 1) * n, (bottom - 1) * n};
        ::FillRect(dc, &inside, static_cast<::HBRUSH>(current));
    }
}

struct LineBlocks {
    ::HDC Dc;
    int N;
    COLORREF Ink;
};

void CALLBACK PutBlock(int x, int y, LPARAM blocks) {
    const auto& line = *reinterpret_cast<const LineBlocks*>(blocks);
    FillBlocks(line.Dc, {x * line.N, y * line.N, (x + 1) * line.N, (y + 1) * line.N}, line.Ink);
}

// Every context starts with the same defaults: black text on opaque white cells in the system
// font, the black pen, the white brush.
HDC Add(DeviceContext context) {
    const ::HDC dc = context.Native;
    context.Saved = SaveDC(dc);
    context.Scale = ScaleOf(context.NativeWindow);
    ::SelectObject(dc, SystemFont(context.Scale));
    ::SelectObject(dc, NativeObject(GetStockObject(BLACK_PEN)));
    ::SelectObject(dc, NativeObject(GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkColor(dc, RGB(255, 255, 255));
    ::SetBkMode(dc, OPAQUE);
    ::MoveToEx(dc, 0, 0, nullptr);
    return TheContexts().Add(context);
}

} // namespace

HDC AdoptDC(HWND window, ::HDC native) {
    return Add({native, window, NativeOf(window), true, 0});
}

HDC GetDC(HWND window) {
    ::HWND nativeWindow = NativeOf(window);
    ::HDC native = nativeWindow ? ::GetDC(nativeWindow) : nullptr;
    return native ? Add({native, window, nativeWindow, false, 0}) : 0;
}

int ReleaseDC(HWND window, HDC dc) {
    const DeviceContext* found = TheContexts().Find(dc);
    if (!found || found->Window != window) {
        return 0;
    }
    const DeviceContext context = *found;
    TheContexts().Remove(dc);
    // Nothing of ours stays selected: the caller deletes its pens and brushes next.
    RestoreDC(context.Native, context.Saved);
    if (!context.Adopted) {
        ::ReleaseDC(context.NativeWindow, context.Native);
    }
    return 1;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    ::HDC native = NativeDC(dc);
    ::HGDIOBJ selected = NativeObject(object);
    if (!native || !selected) {
        return 0;
    }
    return HandleOfObject(::SelectObject(native, selected));
}

// At N = 1 the system draws the design's strokes itself.
bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    const DeviceContext* context = TheContexts().Find(dc);
    if (!context)
        return false;
    if (context->Scale == 1)
        return ::Rectangle(context->Native, left, top, right, bottom);
    ScaledRectangle(context->Native, context->Scale, left, top, right, bottom);
    return true;
}

void MoveTo(HDC dc, int x, int y) {
    if (DeviceContext* context = TheContexts().Find(dc)) {
        context->At = {x, y};
        ::MoveToEx(context->Native, x * context->Scale, y * context->Scale, nullptr);
    }
}

// The system's own line steps, each pixel an N x N block.
bool LineTo(HDC dc, int x, int y) {
    DeviceContext* context = TheContexts().Find(dc);
    if (!context)
        return false;
    const POINT from = context->At;
    context->At = {x, y};
    const int n = context->Scale;
    if (n == 1)
        return ::LineTo(context->Native, x, y);
    LineBlocks blocks{context->Native, n, 0};
    if (PenColour(context->Native, blocks.Ink))
        ::LineDDA(from.x, from.y, x, y, PutBlock, reinterpret_cast<LPARAM>(&blocks));
    ::MoveToEx(context->Native, x * n, y * n, nullptr);
    return true;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    const DeviceContext* context = TheContexts().Find(dc);
    if (!context)
        return 0;
    const int n = context->Scale;
    return ::IntersectClipRect(context->Native, left * n, top * n, right * n, bottom * n);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    ::HDC native = NativeDC(dc);
    return native ? ::SetBkColor(native, colour) : CLR_INVALID;
}

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    const DeviceContext* context = TheContexts().Find(dc);
    if (!context || count < 0) {
        return false;
    }
    const std::wstring wide = Widen({text, std::size_t(count)});
    const int n = context->Scale;
    return ::TextOutW(context->Native, x * n, y * n, wide.c_str(), int(wide.size()));
}

} // namespace kronvel
