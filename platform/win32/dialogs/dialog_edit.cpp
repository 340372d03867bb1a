/*
 * Puts our border, as wide as the current scale, on a copy of the system's edit class. The system
 * procedure handles each message first; afterwards the non-client size is corrected and the
 * outline painted over. The two steps belong together: the first makes the room that the second
 * draws in.
 */
#include "platform/win32/dialogs/dialog_edit.h"

#include "platform/styles.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/dialogs/bwcc_look.h"

namespace kronvel::bwcc {
namespace {

WNDPROC systemEdit = nullptr;

bool HasBorder(::HWND edit) {
    return ::GetWindowLongW(edit, GWL_STYLE) & WS_BORDER;
}

void DrawBorder(::HWND edit) {
    RECT frame;
    ::GetWindowRect(edit, &frame);
    const ::HDC dc = ::GetWindowDC(edit);
    // The window's size moved to 0, 0, as a window DC starts at the window's corner.
    const RECT whole{0, 0, frame.right - frame.left, frame.bottom - frame.top};
    PaintScaled(dc, whole, ScaleOf(edit), [](::HDC design, const RECT& area) {
        Outline(design, 0, 0, area.right, area.bottom, Ink);
    });
    ::ReleaseDC(edit, dc);
}

// The system's border is one pixel at any scale; ours is N.
void WidenBorder(::HWND edit, LPARAM sizes) {
    // At scale 3 the client area shrinks by 2 more on each side, which with the system's own pixel
    // makes 3.
    const int wider = ScaleOf(edit) - 1;
    if (wider > 0)
        ::InflateRect(reinterpret_cast<RECT*>(sizes), -wider, -wider);
}

// The system draws the border in its window frame colour; ours is black.
LRESULT CALLBACK EditProcedure(::HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    // Runs first because WidenBorder adjusts the client rectangle this call works out. LPARAM
    // begins with that rectangle in both forms of WM_NCCALCSIZE.
    const LRESULT result = ::CallWindowProcW(systemEdit, edit, message, wParam, lParam);
    if (message == WM_NCPAINT && HasBorder(edit))
        DrawBorder(edit);
    if (message == WM_NCCALCSIZE && HasBorder(edit))
        WidenBorder(edit, lParam);
    return result;
}

} // namespace

bool RegisterDialogEdit() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!::GetClassInfoExW(nullptr, L"Edit", &windowClass))
        return false;
    systemEdit = windowClass.lpfnWndProc;
    windowClass.lpfnWndProc = EditProcedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.lpszClassName = DialogEditClass;
    // Keeps the copy local to our module.
    windowClass.style &= ~UINT(CS_GLOBALCLASS);
    return ::RegisterClassExW(&windowClass) != 0;
}

bool IsDialogEdit(::HWND control) {
    // A longer class name is cut to 15 characters.
    wchar_t name[16] = {};
    ::GetClassNameW(control, name, 16);
    return ::lstrcmpW(name, DialogEditClass) == 0;
}

} // namespace kronvel::bwcc
