// A running dialog: the face its template describes, with the controls built from the template,
// run modally until EndDialog.
#include "platform/dialog.h"

#include "core/text_cut.h"
#include "platform/dialog_controls.h"
#include "platform/messages.h"
#include "platform/window_registry.h"
#include "platform/x11/desktop/modal_window.h"
#include "platform/x11/desktop/screen_room.h"
#include "platform/x11/desktop/window.h"
#include "platform/x11/dialogs/bwcc_dialog.h"
#include "platform/x11/dialogs/dialog_builder.h"
#include "platform/x11/dialogs/dialog_edit.h"
#include "platform/x11/dialogs/dialog_items.h"
#include "platform/x11/dialogs/modal_dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kronvel {
namespace {

// Lives on RunModalDialog's stack. The widgets' callbacks and the Running() map hold its address,
// so it must stay in place until both are gone.
struct RunningDialog {
    Dialog& Owner;
    std::unique_ptr<BwccDialogFace> Face;
    std::vector<BuiltControl> Controls;
    // Zero means still running, so only a nonzero result ends the dialog.
    int Result = 0;

    // When controls share an identifier, the first in template order is found.
    Fl_Widget* Item(int id) const {
        for (const auto& control : Controls)
            if (control.Id == id)
                return control.Widget;
        return nullptr;
    }

    // A push button, check box or radio button was clicked.
    static void Clicked(Fl_Widget* widget, void* data) {
        auto* running = static_cast<RunningDialog*>(data);
        // Searched by address, so controls with equal identifiers do no harm here. The signed
        // identifier goes out as 16 bits: -1 would arrive as 65535.
        for (const auto& control : running->Controls)
            if (control.Widget == widget)
                return running->Command(uint16_t(control.Id));
    }

    // Escape, or the window manager's close button.
    static void Closed(Fl_Widget*, void* data) {
        // Replaces the toolkit's default of hiding the window: the dialog stays up until a result
        // is set.
        static_cast<RunningDialog*>(data)->Command(IDCANCEL);
    }

    // Sends the command only; the dialog ends when something calls EndDialog, which sets Result.
    void Command(uint16_t id) {
        Message command{Owner.HWindow, WM_COMMAND, id, 0};
        WindowRegistry::Deliver(Owner, command);
    }
};

// Holds one entry for each dialog now running, nested ones included. The pointers are not owned.
std::unordered_map<HWND, RunningDialog*>& Running() {
    static std::unordered_map<HWND, RunningDialog*> running;
    return running;
}

RunningDialog* FindRunning(HWND dialog) {
    const auto found = Running().find(dialog);
    return found == Running().end() ? nullptr : found->second;
}

// Position 0, 0 leaves the place to us: centred on the parent's window, else on the screen.
// Places and sizes on the screen are the scaled ones; where the place would cut the dialog, it
// shows moved onto the screen (ShowModalWindow).
void Place(BwccDialogFace& face, const DialogTemplate& dialog, const Fl_Window* frame) {
    const int x0 = frame ? frame->x() : 0;
    const int y0 = frame ? frame->y() : 0;
    // The frame's place is in screen pixels already, so only the template's offset is scaled: a
    // frame at 100 and an offset of 20 design pixels at scale 2 give 140.
    const int scale = face.Scale();
    if (dialog.X != 0 || dialog.Y != 0)
        face.position(x0 + scale * DialogUnitsToPixels(dialog.X),
                      y0 + scale * DialogUnitsToPixels(dialog.Y));
    else
        CentreOn(face, frame);
}

} // namespace

// Blocks until the dialog has a result and returns it, or returns -1 without showing anything when
// a control's class is unknown.
int RunModalDialog(Dialog& dialog, const DialogTemplate& dialogTemplate) {
    RunningDialog running{dialog, nullptr, {}, 0};
    // The face must exist before BuildControls: making it opens it as the current group, which
    // takes in the controls until end().
    running.Face = std::make_unique<BwccDialogFace>(DialogUnitsToPixels(dialogTemplate.W),
                                                    DialogUnitsToPixels(dialogTemplate.H),
                                                    std::string(dialogTemplate.Caption).c_str());
    auto controls = BuildControls(dialogTemplate.Controls, RunningDialog::Clicked, &running);
    running.Face->end();
    if (!controls)
        return -1;
    running.Controls = std::move(*controls);
    running.Face->callback(RunningDialog::Closed, &running);
    running.Face->OnEnter = [&running] { running.Command(IDOK); };

    // Must come before SetUpControls, as the item functions below find a dialog's controls only
    // through this entry.
    Running()[dialog.HWindow] = &running;
    SetWidgetOf(dialog.HWindow, running.Face.get()); // a dialog over it names it its owner
    dialog.SetUpControls();
    Fl_Window* owner = OwnerWindow(dialog.Parent ? dialog.Parent->HWindow : 0);
    Place(*running.Face, dialogTemplate, owner);
    ShowModalWindow(*running.Face, owner);
    // A false return from PumpMessages ends the dialog as cancelled, even over a result set during
    // that call, and without a WM_COMMAND.
    while (!running.Result)
        if (!PumpMessages(1.0))
            running.Result = IDCANCEL;
    // The handle and the map entry go before the face, which deletes the control widgets, so that
    // no lookup can reach a deleted one.
    SetWidgetOf(dialog.HWindow, nullptr);
    Running().erase(dialog.HWindow);
    running.Face.reset();
    // Gone from the screen now, not at the next wait: the caller may work on before that.
    Fl::flush();
    return running.Result;
}

// Only stores the result. The loop sees it once PumpMessages returns, so the caller can still read
// the controls after this call.
void EndDialog(HWND dialog, int result) {
    if (RunningDialog* running = FindRunning(dialog))
        running->Result = result;
}

Fl_Widget* DialogItem(HWND dialog, int id) {
    const RunningDialog* running = FindRunning(dialog);
    return running ? running->Item(id) : nullptr;
}

// Any state other than BST_CHECKED clears the button. Setting it here runs no callback, so no
// WM_COMMAND follows.
bool CheckDlgButton(HWND dialog, int id, unsigned check) {
    auto* button = dynamic_cast<Fl_Button*>(DialogItem(dialog, id));
    if (!button)
        return false;
    button->value(check == BST_CHECKED);
    return true;
}

// Returns -1 for a missing item or one that is no button, which keeps that apart from unchecked.
int IsDlgButtonChecked(HWND dialog, int id) {
    const auto* button = dynamic_cast<Fl_Button*>(DialogItem(dialog, id));
    if (!button)
        return -1;
    return button->value() ? int(BST_CHECKED) : int(BST_UNCHECKED);
}

bool SetDlgItemText(HWND dialog, int id, const char* text) {
    Fl_Widget* item = DialogItem(dialog, id);
    if (!item)
        return false;
    // An edit's text is its value, any other control's is its label; both are copied, so the
    // caller's buffer may go.
    if (auto* input = dynamic_cast<Fl_Input*>(item))
        input->value(text);
    else
        item->copy_label(text);
    if (item->window())
        item->window()->redraw();
    return true;
}

bool GetDlgItemText(HWND dialog, int id, char* text, std::size_t size) {
    const auto* input = dynamic_cast<Fl_Input*>(DialogItem(dialog, id));
    // A size of 0 has no room even for the terminator, and size - 1 would wrap round. With a size
    // of 10, at most 9 bytes of text are kept.
    if (!input || size == 0)
        return false;
    const std::string_view kept = CutText({input->value(), std::size_t(input->size())}, size - 1);
    std::memcpy(text, kept.data(), kept.size());
    text[kept.size()] = '\0';
    return true;
}

bool LimitDlgItemText(HWND dialog, int id, std::size_t bytes) {
    auto* edit = dynamic_cast<DialogEdit*>(DialogItem(dialog, id));
    if (!edit)
        return false;
    edit->LimitBytes(bytes);
    return true;
}

} // namespace kronvel
