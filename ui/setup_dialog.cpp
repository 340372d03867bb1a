#include "ui/setup_dialog.h"

#include "platform/dialog_controls.h"
#include "platform/file_dialog.h"

namespace kronvel {

SetupTransfer SetupBuffer{};

SetupDialog::SetupDialog(Window* parent, std::string_view resourceName)
    : Dialog(parent, resourceName) {
    OnCommand(BrowseButtonId, [this](Message&) { BrowseCommand(); });
}

void SetupDialog::BrowseCommand() {
    char name[80] = "*.wav";
    if (ExecFileOpenDialog(this, name) == IDOK)
        SetDlgItemText(HWindow, WavePathEditId, name);
}

} // namespace kronvel
