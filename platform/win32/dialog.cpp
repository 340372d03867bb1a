// Not built yet: dialogs from templates over the real dialog manager.
#include "platform/dialog.h"
#include "platform/dialog_controls.h"
#include "platform/native.h"

namespace kronvel {

int native::RunDialog(Dialog&, const DialogTemplate&) {
    return -1;
}
void EndDialog(HWND, int) {}
bool CheckDlgButton(HWND, int, unsigned) {
    return false;
}
int IsDlgButtonChecked(HWND, int) {
    return -1;
}
bool SetDlgItemText(HWND, int, const char*) {
    return false;
}
bool GetDlgItemText(HWND, int, char*, std::size_t) {
    return false;
}
bool LimitDlgItemText(HWND, int, std::size_t) {
    return false;
}

} // namespace kronvel
