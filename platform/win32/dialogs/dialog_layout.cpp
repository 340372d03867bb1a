#include "platform/win32/dialogs/dialog_layout.h"

#include "platform/look.h"
#include "platform/styles.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/font.h"
#include "platform/win32/desktop/screen_room.h"

namespace kronvel {
namespace {

// The look's dialog unit, whatever font the dialog manager measured its units with.
constexpr int Pixels(int units, int scale) {
    return units * look::PixelsPerDialogUnit * scale;
}

// The dialog manager turns a control's thin border into a sunken edge; the look keeps the thin
// one.
void KeepThinBorder(::HWND control, const ControlTemplate& controlTemplate) {
    const LONG_PTR extended = ::GetWindowLongPtrW(control, GWL_EXSTYLE);
    if (!(controlTemplate.Style & WS_BORDER) || !(extended & WS_EX_CLIENTEDGE))
        return;
    ::SetWindowLongPtrW(control, GWL_EXSTYLE, extended & ~LONG_PTR(WS_EX_CLIENTEDGE));
    ::SetWindowLongPtrW(control, GWL_STYLE, ::GetWindowLongPtrW(control, GWL_STYLE) | WS_BORDER);
}

// The dialog manager makes the controls in the template's order, which stays their order among
// the dialog's children and the order Tab visits them in. A bitmap button keeps its pictures'
// size.
void LayOutControls(::HWND dialog, const DialogTemplate& dialogTemplate, int n) {
    ::HWND child = ::GetWindow(dialog, GW_CHILD);
    for (const ControlTemplate& control : dialogTemplate.Controls) {
        if (!child)
            break;
        KeepThinBorder(child, control);
        ::SetWindowPos(child, nullptr, Pixels(control.X, n), Pixels(control.Y, n),
                       Pixels(control.W, n), Pixels(control.H, n),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(SystemFont(n)), FALSE);
        child = ::GetWindow(child, GW_HWNDNEXT);
    }
}

// The frame around a client area of the dialog's size at this top left corner; the system draws
// the caption and the edges at the dialog's DPI.
RECT FrameAt(::HWND dialog, const DialogTemplate& dialogTemplate, int n, int x, int y) {
    RECT frame{x, y, x + Pixels(dialogTemplate.W, n), y + Pixels(dialogTemplate.H, n)};
    ::AdjustWindowRectExForDpi(&frame, DWORD(::GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                               DWORD(::GetWindowLongW(dialog, GWL_EXSTYLE)),
                               ::GetDpiForWindow(dialog));
    return frame;
}

void PutFrame(::HWND dialog, const RECT& frame) {
    ::SetWindowPos(dialog, nullptr, frame.left, frame.top, frame.right - frame.left,
                   frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved wholly onto the screen's work area, as far as it fits there, its top left corner first:
// centred on a bar near an edge of the screen, a dialog would leave part of itself, controls
// too, beyond that edge.
void KeepOnScreen(RECT& frame) {
    frame = AsRect(MovedInto(AsScreenRect(frame), WorkAreaNear(frame)));
}

// Position 0, 0 leaves the place to us: the face centred on the parent's, else on the screen.
// Other positions count from the parent's top left corner.
void PlaceDialog(::HWND dialog, const DialogTemplate& dialogTemplate, ::HWND parent, int n) {
    const int w = Pixels(dialogTemplate.W, n);
    const int h = Pixels(dialogTemplate.H, n);
    RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (parent) {
        const ::HWND frame = ::GetAncestor(parent, GA_ROOT);
        ::GetClientRect(frame, &area);
        ::MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    const bool centred = dialogTemplate.X == 0 && dialogTemplate.Y == 0;
    const int x =
        area.left + (centred ? (area.right - area.left - w) / 2 : Pixels(dialogTemplate.X, n));
    const int y =
        area.top + (centred ? (area.bottom - area.top - h) / 2 : Pixels(dialogTemplate.Y, n));
    RECT frame = FrameAt(dialog, dialogTemplate, n, x, y);
    KeepOnScreen(frame);
    PutFrame(dialog, frame);
}

} // namespace

void LayOut(::HWND dialog, const DialogTemplate& dialogTemplate, ::HWND parent) {
    const int n = ScaleOf(dialog);
    LayOutControls(dialog, dialogTemplate, n);
    PlaceDialog(dialog, dialogTemplate, parent, n);
}

void LayOutAgain(::HWND dialog, const DialogTemplate& dialogTemplate) {
    const int n = ScaleOf(dialog);
    LayOutControls(dialog, dialogTemplate, n);
    RECT before{};
    ::GetWindowRect(dialog, &before);
    POINT corner{0, 0};
    ::ClientToScreen(dialog, &corner);
    const ScreenRect frame = AsScreenRect(FrameAt(dialog, dialogTemplate, n, corner.x, corner.y));
    const ScreenRect after = Regrown(AsScreenRect(before), frame.W, frame.H, WorkAreaNear(before));
    PutFrame(dialog, AsRect(after));
    ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

} // namespace kronvel
