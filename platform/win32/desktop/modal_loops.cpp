// The system's own modal loops, a message box's and File Open's, end when the main window closes:
// each gets the command of its Cancel button, or of its default answer where it has none, and
// takes it once it has control again.
#include "platform/win32/desktop/modal_loops.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/win32/desktop/window.h"

#include <iterator>
#include <string_view>

namespace kronvel {
namespace {

// The answer a box or File Open ends with: Cancel where there is one, else the default.
int EndingCommand(::HWND dialog) {
    for (const int id : {IDCANCEL, IDYES}) {
        if (GetDlgItem(dialog, id)) {
            return id;
        }
    }
    return IDOK;
}

// Our own dialogs are bound to their objects and end through them; the system's are not.
BOOL CALLBACK EndSystemDialog(::HWND window, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, int(std::size(className)));
    if (std::wstring_view(className) == L"#32770" && IsWindowVisible(window) &&
        HandleOf(window) == 0) {
        PostMessageW(window, WM_COMMAND, WPARAM(EndingCommand(window)), 0);
    }
    return TRUE;
}

} // namespace

void EndSystemModalLoops() {
    EnumThreadWindows(GetCurrentThreadId(), EndSystemDialog, 0);
}

} // namespace kronvel
