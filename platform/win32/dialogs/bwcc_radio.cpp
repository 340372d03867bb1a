/*
 * Supplies the diamond drawing and the group choice of the radio button and registers them as a
 * toggle kind. A user's choice walks the sibling windows and changes their state through
 * BM_SETCHECK, the same message that code uses.
 */
#include "platform/win32/dialogs/bwcc_radio.h"

#include "platform/dialog_controls.h"
#include "platform/styles.h"
#include "platform/win32/dialogs/bwcc_look.h"
#include "platform/win32/dialogs/bwcc_toggle.h"

namespace kronvel::bwcc {
namespace {

void Diamond(::HDC dc, int cx, int cy, int r, ::COLORREF inside) {
    // Top, right, bottom and left corners, each r pixels from the centre.
    const POINT corners[] = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
    const ::HGDIOBJ pen = ::SelectObject(dc, ::GetStockObject(DC_PEN));
    const ::HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(DC_BRUSH));
    ::SetDCPenColor(dc, Ink);
    ::SetDCBrushColor(dc, inside);
    ::Polygon(dc, corners, 4);
    ::SelectObject(dc, brush);
    ::SelectObject(dc, pen);
}

void Draw(::HDC dc, const RECT& area, std::wstring_view text, ToggleState state) {
    Fill(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, Face);
    const int r = look::MarkSize / 2;
    const int cx = area.left + r;
    const int cy = area.top + (area.bottom - area.top) / 2;
    Diamond(dc, cx, cy, r, Light);
    // The mark is a smaller filled diamond with the same centre, which leaves a light band inside
    // the outline.
    if (state.Checked)
        Diamond(dc, cx, cy, r - 3, Ink);
    DrawToggleText(dc, area, text, state);
}

bool StartsGroup(::HWND control) {
    return ::GetWindowLongW(control, GWL_STYLE) & WS_GROUP;
}

// The siblings in the dialog's order, which is the order of its template: the group runs from
// the last control with WS_GROUP before this one (or the first control) to the next with it.
void ChooseInGroup(::HWND control) {
    ::HWND first = control;
    // Stops at the first control that has WS_GROUP, or at the first sibling when none has it.
    for (::HWND previous; !StartsGroup(first) && (previous = ::GetWindow(first, GW_HWNDPREV));)
        first = previous;
    // Compared by class, so check boxes, edits and other controls within the group are left alone.
    const auto radioClass = ::GetClassLongPtrW(control, GCW_ATOM);
    // The first control usually has WS_GROUP itself, so it is exempt from the stop test. With A
    // (group), B, C, D (group), choosing C visits A, B and C and ends at D.
    for (::HWND c = first; c && (c == first || !StartsGroup(c)); c = ::GetWindow(c, GW_HWNDNEXT))
        if (c != control && ::GetClassLongPtrW(c, GCW_ATOM) == radioClass)
            ::SendMessageW(c, BM_SETCHECK, BST_UNCHECKED, 0);
    ::SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
}

constexpr ToggleKind Radio{L"BorRadio", Draw, ChooseInGroup, DLGC_BUTTON | DLGC_RADIOBUTTON};

} // namespace

bool RegisterBorRadio() {
    return RegisterToggle(Radio, Procedure<Radio>);
}

} // namespace kronvel::bwcc
