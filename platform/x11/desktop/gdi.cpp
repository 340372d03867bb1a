// Drawing contexts over a top-level window's backing store. Each operation draws into the store;
// releasing a context that drew puts the store on the screen at once (outside the paint cycle),
// one copy for all it drew.
#include "platform/gdi.h"
#include "platform/handle_table.h"
#include "platform/x11/desktop/font.h"
#include "platform/x11/desktop/gdi_objects.h"
#include "platform/x11/desktop/gdi_store.h"
#include "platform/x11/desktop/top_level.h"
#include "platform/x11/desktop/window.h"

#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <cstdlib>
#include <string>

namespace kronvel {
namespace {

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// What IntersectClipRect returns: an empty clip, or one rectangle with something in it.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// The state of one context between GetDC and ReleaseDC. Pen and Brush are handles looked up at
// each drawing, so an object deleted meanwhile leaves no dangling pointer here.
struct DeviceContext {
    HWND Window = 0;
    HPEN Pen = 0;
    HBRUSH Brush = 0;
    COLORREF Background = RGB(255, 255, 255);
    int X = 0, Y = 0;
    // Set by DrawWith; ReleaseDC shows the store only when it is true.
    bool Drawn = false;
    bool Clipped = false;
    int ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;
};

HandleTable<DeviceContext>& TheContexts() {
    static HandleTable<DeviceContext> contexts;
    return contexts;
}

DeviceContext* FindContext(HDC dc) {
    return TheContexts().Find(dc);
}

// Gives nullptr also for a window whose widget is not a TopLevel, as only those have a store to
// draw into.
TopLevel* TopLevelOf(HWND window) {
    return dynamic_cast<TopLevel*>(WidgetOf(window));
}

// Red is in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128 and blue
// 255.
void UseColour(COLORREF colour) {
    fl_color(uchar(colour & 0xFF), uchar(colour >> 8 & 0xFF), uchar(colour >> 16 & 0xFF));
}

// The colour of a pen or brush of the given kind, false when it draws nothing.
bool ColourOf(HGDIOBJ handle, GdiObject::Type kind, COLORREF& colour) {
    const GdiObject* object = FindGdiObject(handle);
    if (!object || object->Kind != kind || object->Hollow) {
        return false;
    }
    colour = object->Colour;
    return true;
}

// Runs the drawing inside the context's store and clip.
template <typename Draw> bool DrawWith(HDC dc, Draw draw) {
    // The context knows its window by handle, so the store is looked up anew for each operation.
    // Without a top level the drawing does not run and Drawn stays as it was.
    DeviceContext* context = FindContext(dc);
    TopLevel* topLevel = context ? TopLevelOf(context->Window) : nullptr;
    if (!topLevel) {
        return false;
    }
    Surface& store = topLevel->Store();
    store.Begin();
    if (context->Clipped) {
        // An empty clip may have its right edge left of its left one: 50 to 30 would give a width
        // of -20, which becomes 0 and lets nothing through.
        fl_push_clip(context->ClipLeft, context->ClipTop,
                     std::max(context->ClipRight - context->ClipLeft, 0),
                     std::max(context->ClipBottom - context->ClipTop, 0));
    }
    draw(*context);
    if (context->Clipped) {
        // FLTK's clips form a stack, so each push needs its pop before the store is closed.
        fl_pop_clip();
    }
    store.End();
    context->Drawn = true;
    return true;
}

std::string Utf8FromAnsi(const char* text, int count) {
    // The conversion takes the text as Latin-1, where a character needs at most two bytes of
    // UTF-8, and one more is for the terminator: 3 characters get room for 7. The string is then
    // cut to the length written.
    std::string utf8(std::size_t(count) * 2 + 1, '\0');
    const unsigned length = fl_utf8froma(utf8.data(), unsigned(utf8.size()), text, unsigned(count));
    utf8.resize(length);
    return utf8;
}

} // namespace

// Works on the store directly, without a context: no clip applies, and showing the result is left
// to the caller.
void FillStore(Surface& store, HBRUSH brush) {
    COLORREF colour = 0;
    if (ColourOf(brush, GdiObject::Type::Brush, colour)) {
        store.Begin();
        UseColour(colour);
        fl_rectf(0, 0, store.Width(), store.Height());
        store.End();
    }
}

HDC GetDC(HWND window) {
    if (!TopLevelOf(window)) {
        return 0;
    }
    DeviceContext context;
    context.Window = window;
    context.Pen = GetStockObject(BLACK_PEN);
    context.Brush = GetStockObject(WHITE_BRUSH);
    return TheContexts().Add(context);
}

int ReleaseDC(HWND window, HDC dc) {
    const DeviceContext* context = FindContext(dc);
    if (!context || context->Window != window) {
        return 0;
    }
    // Copied out first, because Remove ends the record that context points to.
    const bool drawn = context->Drawn;
    TheContexts().Remove(dc);
    if (TopLevel* topLevel = drawn ? TopLevelOf(window) : nullptr) {
        topLevel->ShowStore();
    }
    return 1;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = FindContext(dc);
    const GdiObject* selected = FindGdiObject(object);
    if (!context || !selected) {
        return 0;
    }
    // There are just two kinds of object, so whatever is not a pen goes into the brush's slot. The
    // caller gets the replaced handle and can select it back later.
    HGDIOBJ& slot = selected->Kind == GdiObject::Type::Pen ? context->Pen : context->Brush;
    const HGDIOBJ previous = slot;
    slot = object;
    return previous;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return DrawWith(dc, [&](DeviceContext& context) {
        COLORREF colour = 0;
        // Right and bottom lie outside the figure, and the outline takes its outermost pixels, so
        // the fill is one pixel smaller on each side. From 10, 10 to 20, 16 the fill is 8 by 4 at
        // 11, 11 and the outline 10 by 6. At a width or height of 2 no inside is left.
        if (right - left > 2 && bottom - top > 2 &&
            ColourOf(context.Brush, GdiObject::Type::Brush, colour)) {
            UseColour(colour);
            fl_rectf(left + 1, top + 1, right - left - 2, bottom - top - 2);
        }
        if (right > left && bottom > top && ColourOf(context.Pen, GdiObject::Type::Pen, colour)) {
            UseColour(colour);
            fl_rect(left, top, right - left, bottom - top);
        }
    });
}

void MoveTo(HDC dc, int x, int y) {
    if (DeviceContext* context = FindContext(dc)) {
        context->X = x;
        context->Y = y;
    }
}

bool LineTo(HDC dc, int x, int y) {
    return DrawWith(dc, [&](DeviceContext& context) {
        COLORREF colour = 0;
        if (ColourOf(context.Pen, GdiObject::Type::Pen, colour)) {
            UseColour(colour);
            // Bresenham's walk from the current position, stopping short of the end pixel.
            const int dx = std::abs(x - context.X), sx = context.X < x ? 1 : -1;
            const int dy = -std::abs(y - context.Y), sy = context.Y < y ? 1 : -1;
            // From 0, 0 to 3, 1: dx is 3, dy is -1 and error starts at 2. The walk draws 0, 0,
            // then 1, 0, then 2, 1, and ends on reaching 3, 1. Both tests below use the same
            // doubled value, so one step can move in x and y together.
            int px = context.X, py = context.Y, error = dx + dy;
            while (px != x || py != y) {
                fl_point(px, py);
                const int doubled = 2 * error;
                if (doubled >= dy) {
                    error += dy;
                    px += sx;
                }
                if (doubled <= dx) {
                    error += dx;
                    py += sy;
                }
            }
        }
        // The position moves on even when the pen draws nothing. A following LineTo starts at this
        // end point and draws the pixel left out here.
        context.X = x;
        context.Y = y;
    });
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindContext(dc);
    if (!context) {
        return 0;
    }
    // A further clip can only narrow the present one: 0 to 100 cut with 50 to 150 leaves 50 to
    // 100. Rectangles that do not meet leave an empty clip, and it stays empty under later cuts.
    if (context->Clipped) {
        left = std::max(left, context->ClipLeft);
        top = std::max(top, context->ClipTop);
        right = std::min(right, context->ClipRight);
        bottom = std::min(bottom, context->ClipBottom);
    }
    context->Clipped = true;
    context->ClipLeft = left;
    context->ClipTop = top;
    context->ClipRight = right;
    context->ClipBottom = bottom;
    return right > left && bottom > top ? SIMPLEREGION : NULLREGION;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    DeviceContext* context = FindContext(dc);
    if (!context) {
        // No colour made from three bytes has this value, so a caller can tell it from a previous
        // background.
        return CLR_INVALID;
    }
    const COLORREF previous = context->Background;
    context->Background = colour;
    return previous;
}

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    // A negative count would turn into a huge size in the conversion.
    if (count < 0) {
        return false;
    }
    const std::string utf8 = Utf8FromAnsi(text, count);
    return DrawWith(dc, [&](DeviceContext& context) {
        fl_font(SystemFont(), SystemFontSize);
        // Rounded to the nearest pixel: 41.6 becomes 42.
        const int width = int(fl_width(utf8.c_str(), int(utf8.size())) + 0.5);
        UseColour(context.Background);
        fl_rectf(x, y, width, fl_height());
        fl_color(FL_BLACK);
        // FLTK places text by its baseline while y is the top of the line: with a height of 12 and
        // a descent of 3 the baseline is at y + 9.
        fl_draw(utf8.c_str(), int(utf8.size()), x, y + fl_height() - fl_descent());
    });
}

} // namespace kronvel
