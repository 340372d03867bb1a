/*
 * Turns a push button's style into an owner-drawn one and paints the button when the dialog is
 * asked to. DrawPushButton works from the outside in: the default ring, the bevel, the label and
 * last the focus ring.
 */
#include "platform/win32/dialogs/dialog_push_button.h"

#include "platform/win32/dialogs/bwcc_look.h"
#include "platform/win32/dialogs/dialog_text.h"

namespace kronvel::bwcc {
namespace {

// The three bytes of each grey are equal, so COLORREF's blue-green-red order makes no difference
// here.
constexpr ::COLORREF Highlight = 0xF5F5F5;
constexpr ::COLORREF HalfLight = 0xD5D5D5;
constexpr ::COLORREF HalfShadow = 0x8A8A8A;

// Two rings of one pixel: the outer one light above and left and dark below and right, the
// inner one half as strong; pressed, the other way round.
void DrawBevel(::HDC dc, int x, int y, int w, int h, bool pressed) {
    const ::COLORREF outerLit = pressed ? Ink : Highlight;
    const ::COLORREF outerDark = pressed ? Highlight : Ink;
    const ::COLORREF innerLit = pressed ? HalfShadow : HalfLight;
    const ::COLORREF innerDark = pressed ? HalfLight : HalfShadow;
    Fill(dc, x, y, w, h, Face);
    Line(dc, x, y, x + w - 2, y, outerLit);
    Line(dc, x, y, x, y + h - 2, outerLit);
    Line(dc, x + w - 1, y, x + w - 1, y + h - 1, outerDark);
    Line(dc, x, y + h - 1, x + w - 1, y + h - 1, outerDark);
    Line(dc, x + 1, y + 1, x + w - 3, y + 1, innerLit);
    Line(dc, x + 1, y + 1, x + 1, y + h - 3, innerLit);
    Line(dc, x + w - 2, y + 1, x + w - 2, y + h - 2, innerDark);
    Line(dc, x + 1, y + h - 2, x + w - 2, y + h - 2, innerDark);
}

} // namespace

DWORD OwnerDrawnPushButton(DWORD style) {
    // The button type is a number in the low bits, not a set of flags, so the old one is cleared
    // first. That loses the mark of a default button, which is why DrawPushButton is told of it.
    return (style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW;
}

void DrawPushButton(const DRAWITEMSTRUCT& item, bool isDefault) {
    const ::HDC dc = item.hDC;
    int x = item.rcItem.left;
    int y = item.rcItem.top;
    int w = item.rcItem.right - x;
    int h = item.rcItem.bottom - y;
    if (isDefault) {
        Outline(dc, x, y, w, h, Ink);
        // The ring takes a pixel on each side: 40 x 20 at 0, 0 leaves 38 x 18 at 1, 1 for the
        // bevel.
        ++x, ++y, w -= 2, h -= 2;
    }
    const bool pressed = item.itemState & ODS_SELECTED;
    DrawBevel(dc, x, y, w, h, pressed);
    const std::wstring text = WindowText(item.hwndItem);
    // Only the label moves with the press; the focus ring stays in place.
    const int shift = pressed ? 1 : 0;
    DrawLabel(dc, text, {x + shift, y + shift, x + w + shift, y + h + shift},
              item.itemState & ODS_DISABLED ? Shadow : Ink, DT_CENTER);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRing(dc, x + look::PushButtonFocusInset, y + look::PushButtonFocusInset,
                      w - 2 * look::PushButtonFocusInset, h - 2 * look::PushButtonFocusInset);
}

} // namespace kronvel::bwcc
