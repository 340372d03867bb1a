/*
 * Carries the behaviour that check boxes and radio buttons have in common: input, focus, state and
 * painting. Mouse, space bar and BM_CLICK all end in Chosen, which lets the kind change the state
 * and then notifies the parent. The state lives in the window's extra bytes, and a change to it
 * only invalidates the control; the next WM_PAINT reads it afresh and calls the kind's Draw.
 */
#include "platform/win32/dialogs/bwcc_toggle.h"

#include "platform/dialog_controls.h"
#include "platform/messages.h"
#include "platform/styles.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/font.h"
#include "platform/win32/dialogs/bwcc_look.h"
#include "platform/win32/dialogs/dialog_text.h"

namespace kronvel::bwcc {
namespace {

// The window's extra bytes: the checked state.
constexpr int StateSlot = 0;

bool IsChecked(::HWND control) {
    // Extra bytes start as zero, so a new control is unchecked.
    return ::GetWindowLongPtrW(control, StateSlot) != 0;
}

void SetChecked(::HWND control, bool checked) {
    // Setting the same state again causes no repaint.
    if (IsChecked(control) == checked)
        return;
    ::SetWindowLongPtrW(control, StateSlot, checked ? 1 : 0);
    ::InvalidateRect(control, nullptr, FALSE);
}

void Chosen(const ToggleKind& kind, ::HWND control) {
    // The state changes before the parent hears of it, so a BN_CLICKED handler that asks for the
    // check reads the new value.
    kind.Choose(control);
    const int id = ::GetDlgCtrlID(control);
    ::SendMessageW(::GetParent(control), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(control));
}

void Paint(const ToggleKind& kind, ::HWND control) {
    PAINTSTRUCT paint;
    const ::HDC target = ::BeginPaint(control, &paint);
    RECT client;
    ::GetClientRect(control, &client);
    // Focus and enabling are read at paint time, which is why their messages need only invalidate.
    const ToggleState state{IsChecked(control), ::GetFocus() == control,
                            ::IsWindowEnabled(control) != FALSE};
    PaintScaled(target, client, ScaleOf(control), [&](::HDC dc, const RECT& area) {
        kind.Draw(dc, area, WindowText(control), state);
    });
    ::EndPaint(control, &paint);
}

bool Inside(::HWND control, LPARAM point) {
    RECT area;
    ::GetClientRect(control, &area);
    // The coordinates are signed: with the mouse captured, a point left of the control arrives as
    // 0xFFFF and must be read as -1.
    return ::PtInRect(&area, {short(LOWORD(point)), short(HIWORD(point))}) != FALSE;
}

} // namespace

LRESULT HandleToggle(const ToggleKind& kind, ::HWND control, UINT message, WPARAM wParam,
                     LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return kind.DialogCode;
    case WM_LBUTTONDOWN:
        // Without WS_TABSTOP a click still chooses the control but leaves the focus where it was.
        if (::GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP)
            ::SetFocus(control);
        ::SetCapture(control);
        return 0;
    case WM_LBUTTONUP:
        // Only a press that began here holds the capture; a release after a press elsewhere does
        // nothing.
        if (::GetCapture() != control)
            return 0;
        ::ReleaseCapture();
        // Dragging off the control before letting go cancels the click.
        if (Inside(control, lParam))
            Chosen(kind, control);
        return 0;
    case WM_KEYDOWN:
        // Bit 30 tells that the key was already down, so holding the space bar chooses only once.
        if (wParam == VK_SPACE && !(lParam & (1 << 30)))
            Chosen(kind, control);
        return 0;
    case BM_CLICK:
        Chosen(kind, control);
        return 0;
    case BM_GETCHECK:
        return IsChecked(control) ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        // Any value other than BST_CHECKED clears the control.
        SetChecked(control, wParam == BST_CHECKED);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(SystemFont(ScaleOf(control)));
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        ::InvalidateRect(control, nullptr, FALSE);
        return 0;
    case WM_SETTEXT: {
        // The default procedure stores the text, so it runs before the repaint is asked for.
        const LRESULT set = ::DefWindowProcW(control, message, wParam, lParam);
        ::InvalidateRect(control, nullptr, FALSE);
        return set;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(kind, control);
        return 0;
    default:
        return ::DefWindowProcW(control, message, wParam, lParam);
    }
}

bool RegisterToggle(const ToggleKind& kind, WNDPROC procedure) {
    WNDCLASSEXW windowClass = ControlClass(kind.ClassName, procedure);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    // Room for the one state slot; without it the state could not be stored.
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    return ::RegisterClassExW(&windowClass) != 0;
}

void DrawToggleText(::HDC dc, const RECT& area, std::wstring_view text, ToggleState state) {
    const int x = area.left + look::MarkSize + look::MarkTextGap;
    const SIZE size =
        DrawLabel(dc, text, {x, area.top, area.right, area.bottom}, state.Enabled ? Ink : Shadow);
    // The ring follows the text's centred place: a text 14 high in an area 20 high starts 3 pixels
    // down.
    if (state.Focused)
        DrawTextFocusRing(dc, x, area.top + (area.bottom - area.top - size.cy) / 2, size.cx,
                          size.cy);
}

} // namespace kronvel::bwcc
