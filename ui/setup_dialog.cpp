#include "ui/setup_dialog.h"

#include "platform/dialog_controls.h"
#include "platform/file_dialog.h"

namespace kronvel {

SetupTransfer SetupBuffer{};

SetupDialog::SetupDialog(Window* parent, std::string_view resourceName)
    : Dialog(parent, resourceName) {
    OnCommand(BrowseButtonId, [this](Message&) { BrowseCommand(); });
}

// A chosen path longer than the wave path field keeps comes in a form that fits, where the
// system has one.
void SetupDialog::BrowseCommand() {
    char name[80] = "*.wav";
    if (ExecFileOpenDialog(this, name, sizeof SetupBuffer.WavePath - 1) == IDOK)
        SetDlgItemText(HWindow, WavePathEditId, name);
}

} // namespace kronvel
