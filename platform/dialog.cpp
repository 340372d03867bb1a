/*
 * Runs modal dialogs and moves data between the caller's buffer and the control objects. Execute
 * lists the dialog as running and hands it to the native loop until a result comes. OK stores the
 * controls in the buffer, Cancel leaves it alone, and both do nothing unless the dialog is listed.
 * The same list lets every running dialog be ended at once.
 */
#include "platform/dialog.h"

#include "platform/dialog_controls.h"
#include "platform/message_box.h"
#include "platform/native.h"
#include "platform/resource_lookup.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kronvel {
namespace {

// The dialogs whose runs have begun and not yet returned, the innermost last.
std::vector<Dialog*>& RunningDialogs() {
    static std::vector<Dialog*> dialogs;
    return dialogs;
}

int ReportNotCreated(const Window* parent) {
    char text[64];
    std::snprintf(text, sizeof text, "Error code = %d. Continue?", DialogNotCreated);
    const int answer =
        MessageBox(parent ? parent->HWindow : 0, text, "Application Error", MB_YESNO | MB_ICONSTOP);
    if (answer == IDNO)
        std::exit(DialogNotCreated);
    return IDCANCEL;
}

} // namespace

// A dialog is no child of its parent window: its caller owns it. OK and Cancel are commands
// like any other, so that a posted command ends the run too.
Dialog::Dialog(Window* parent, std::string_view resourceName)
    : Window(nullptr, ""), ResourceName(resourceName) {
    Parent = parent;
    OnCommand(IDOK, [this](Message&) {
        // When CanClose refuses, the dialog stays open and the buffer is untouched.
        if (!Running() || !CanClose())
            return;
        ForEachPart([](DialogControl& control, std::byte* part) { control.StorePart(part); });
        EndDialog(HWindow, IDOK);
    });
    OnCommand(IDCANCEL, [this](Message&) {
        if (Running())
            EndDialog(HWindow, IDCANCEL);
    });
}

Dialog::~Dialog() = default;

// The offset grows by each control's TransferSize, so the buffer must match the creation order
// without padding: a CheckBox, then an Edit of 80 bytes, lie at offsets 0 and 2, and the next part
// at 82.
template <typename Step> void Dialog::ForEachPart(Step step) {
    auto* part = static_cast<std::byte*>(transferBuffer);
    if (!part)
        return;
    for (const auto& child : Children()) {
        if (auto* control = dynamic_cast<DialogControl*>(child.get())) {
            step(*control, part);
            part += control->TransferSize();
        }
    }
}

void Dialog::SetUpControls() {
    // A loop of its own, because ForEachPart does nothing without a buffer and the controls need
    // their set-up even then.
    for (const auto& child : Children())
        if (auto* control = dynamic_cast<DialogControl*>(child.get()))
            control->SetUp();
    ForEachPart([](DialogControl& control, std::byte* part) { control.LoadPart(part); });
}

int Dialog::Execute() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(ResourceName);
    if (!dialogTemplate || !native::OpenDesktop())
        return ReportNotCreated(Parent);
    // Listed before the run starts, or OK and Cancel would be ignored during it.
    RunningDialogs().push_back(this);
    const int result = native::RunDialog(*this, *dialogTemplate);
    std::erase(RunningDialogs(), this);
    // A negative result is reported like a missing template.
    return result < 0 ? ReportNotCreated(Parent) : result;
}

bool Dialog::Running() const {
    return std::ranges::find(RunningDialogs(), this) != RunningDialogs().end();
}

void EndRunningDialogs() {
    native::EndModalLoops();
    for (Dialog* dialog : RunningDialogs())
        EndDialog(dialog->HWindow, IDCANCEL);
}

} // namespace kronvel
