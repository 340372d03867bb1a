// Drawing contexts: real GDI device contexts behind 16-bit handles. A context of a window draws
// on its whole client area, over the child windows too, at once; the system keeps what was drawn
// when the window is covered (and its paint cycle draws it again where it does not).
#include "platform/gdi.h"

#include "platform/handle_table.h"
#include "platform/win32/font.h"
#include "platform/win32/gdi_native.h"
#include "platform/win32/text.h"
#include "platform/win32/window.h"

namespace kronvel {
namespace {

struct DeviceContext {
    ::HDC Native = nullptr;
    HWND Window = 0;
    ::HWND NativeWindow = nullptr;
    bool Adopted = false; // the caller gives the real context back, not ReleaseDC
    int Saved = 0;        // the real context's state before ours
};

HandleTable<DeviceContext>& TheContexts() {
    static HandleTable<DeviceContext> contexts;
    return contexts;
}

::HDC NativeDC(HDC dc) {
    const DeviceContext* context = TheContexts().Find(dc);
    return context ? context->Native : nullptr;
}

// Every context starts with the same defaults: black text on opaque white cells in the system
// font, the black pen, the white brush.
HDC Add(DeviceContext context) {
    const ::HDC dc = context.Native;
    context.Saved = SaveDC(dc);
    ::SelectObject(dc, SystemFont());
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

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    ::HDC native = NativeDC(dc);
    return native && ::Rectangle(native, left, top, right, bottom);
}

void MoveTo(HDC dc, int x, int y) {
    if (::HDC native = NativeDC(dc)) {
        ::MoveToEx(native, x, y, nullptr);
    }
}

bool LineTo(HDC dc, int x, int y) {
    ::HDC native = NativeDC(dc);
    return native && ::LineTo(native, x, y);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    ::HDC native = NativeDC(dc);
    return native ? ::IntersectClipRect(native, left, top, right, bottom) : 0;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    ::HDC native = NativeDC(dc);
    return native ? ::SetBkColor(native, colour) : CLR_INVALID;
}

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    ::HDC native = NativeDC(dc);
    if (!native || count < 0) {
        return false;
    }
    const std::wstring wide = Widen({text, std::size_t(count)});
    return ::TextOutW(native, x, y, wide.c_str(), int(wide.size()));
}

} // namespace kronvel
