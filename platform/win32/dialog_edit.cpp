/*
 * Puts our border on the system's edit control by registering a copy of its class with a window
 * procedure of our own. Each message runs through the saved system procedure first, and a bordered
 * edit then gets its outline painted over what the system drew.
 */
#include "platform/win32/dialog_edit.h"

#include "platform/styles.h"
#include "platform/win32/bwcc_look.h"
#include "platform/win32/window.h"

namespace kronvel::bwcc {
namespace {

WNDPROC systemEdit = nullptr;

void DrawBorder(::HWND edit) {
    RECT frame;
    ::GetWindowRect(edit, &frame);
    const ::HDC dc = ::GetWindowDC(edit);
    // A window DC starts at the window's own corner, so the screen rectangle serves only for the
    // size.
    Outline(dc, 0, 0, frame.right - frame.left, frame.bottom - frame.top, Ink);
    ::ReleaseDC(edit, dc);
}

// The system draws the border in its window frame colour; ours is black.
LRESULT CALLBACK EditProcedure(::HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ::CallWindowProcW(systemEdit, edit, message, wParam, lParam);
    if (message == WM_NCPAINT && (::GetWindowLongW(edit, GWL_STYLE) & WS_BORDER))
        DrawBorder(edit);
    return result;
}

} // namespace

bool RegisterDialogEdit() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!::GetClassInfoExW(nullptr, L"Edit", &windowClass))
        return false;
    // Saved before the class exists, since EditProcedure calls through it from the first message
    // on.
    systemEdit = windowClass.lpfnWndProc;
    windowClass.lpfnWndProc = EditProcedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.lpszClassName = DialogEditClass;
    windowClass.style &= ~UINT(CS_GLOBALCLASS);
    return ::RegisterClassExW(&windowClass) != 0;
}

bool IsDialogEdit(::HWND control) {
    wchar_t name[16] = {};
    ::GetClassNameW(control, name, 16);
    return ::lstrcmpW(name, DialogEditClass) == 0;
}

} // namespace kronvel::bwcc
