/*
 * Registers the dialog window class and answers its colour requests with the shared face brush,
 * leaving the other messages to the dialog manager's default procedure.
 */
#include "platform/win32/dialogs/bwcc_dialog.h"

#include "platform/win32/dialogs/bwcc_look.h"

namespace kronvel::bwcc {
namespace {

LRESULT CALLBACK DialogProcedure(::HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORDLG:
        return reinterpret_cast<LRESULT>(FaceBrush());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // The text background must match the brush, or each text would stand on a differently
        // coloured strip.
        const auto dc = reinterpret_cast<::HDC>(wParam);
        ::SetBkColor(dc, Face);
        ::SetTextColor(dc, Ink);
        return reinterpret_cast<LRESULT>(FaceBrush());
    }
    default:
        return ::DefDlgProcW(dialog, message, wParam, lParam);
    }
}

} // namespace

bool RegisterBorDlg() {
    WNDCLASSEXW windowClass = ControlClass(L"BorDlg", DialogProcedure);
    // DefDlgProcW keeps its own data in these bytes.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hbrBackground = FaceBrush();
    return ::RegisterClassExW(&windowClass) != 0;
}

} // namespace kronvel::bwcc
