// A running dialog: the dialog manager's own, from an in-memory template of ours, with every place
// and size in pixels of our dialog units, run modally until EndDialog.
#include "platform/dialog.h"

#include "core/text_cut.h"
#include "platform/dialog_controls.h"
#include "platform/messages.h"
#include "platform/styles.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/dialogs/bwcc_check.h"
#include "platform/win32/dialogs/bwcc_dialog.h"
#include "platform/win32/dialogs/bwcc_radio.h"
#include "platform/win32/dialogs/bwcc_shade.h"
#include "platform/win32/dialogs/dialog_edit.h"
#include "platform/win32/dialogs/dialog_edit_limits.h"
#include "platform/win32/dialogs/dialog_layout.h"
#include "platform/win32/dialogs/dialog_push_button.h"
#include "platform/win32/dialogs/dialog_template.h"
#include "platform/win32/dialogs/dialog_text.h"
#include "platform/win32/dialogs/modal_dialog.h"
#include "platform/win32/system/text.h"
#include "platform/window_registry.h"

#include <cstring>
#include <unordered_map>

namespace kronvel {
namespace {

// What one run of a dialog needs. It lives on the stack of RunModalDialog; the map and the native
// window's DWLP_USER hold plain pointers to it, which are good only while that call runs.
struct RunningDialog {
    Dialog& Owner;
    const DialogTemplate& Template;
    ::HWND Native = nullptr;
    // Set by EndDialog, so that a real result can be told from a loop that ended for another
    // reason.
    bool Ended = false;
    EditLimits Edits;
};

std::unordered_map<HWND, RunningDialog*>& Running() {
    // Keyed by the object's handle, not the native one, since the dialog functions receive the
    // former. Several dialogs can be running at once, one opened from another.
    static std::unordered_map<HWND, RunningDialog*> running;
    return running;
}

RunningDialog* FindRunning(HWND dialog) {
    const auto found = Running().find(dialog);
    return found == Running().end() ? nullptr : found->second;
}

bool RegisterClasses() {
    // Tried once for the whole program: the outcome is kept, so after a failure later dialogs fail
    // as well. The chain stops at the first class that cannot be registered.
    static const bool registered = bwcc::RegisterBorDlg() && bwcc::RegisterBorCheck() &&
                                   bwcc::RegisterBorRadio() && bwcc::RegisterBorShade() &&
                                   bwcc::RegisterDialogEdit();
    return registered;
}

const ControlTemplate* FindControl(const DialogTemplate& dialogTemplate, int id) {
    // With duplicate ids the first control in the template wins.
    for (const ControlTemplate& control : dialogTemplate.Controls)
        if (control.Id == id)
            return &control;
    return nullptr;
}

void DrawItem(const RunningDialog& running, const DRAWITEMSTRUCT& item) {
    const ControlTemplate* control = FindControl(running.Template, int(item.CtlID));
    if (item.CtlType != ODT_BUTTON || !control)
        return;
    // The low four bits of a button style hold its type. The template's style is asked because the
    // native button is owner-drawn and its item data does not tell which one is the default.
    const bool isDefault = (control->Style & 0xF) == BS_DEFPUSHBUTTON;
    PaintScaled(item.hDC, item.rcItem, ScaleOf(item.hwndItem), [&](::HDC dc, const RECT& area) {
        // A copy of the item with the unscaled DC and area in place of the real ones; the id,
        // state and window stay as the system gave them.
        DRAWITEMSTRUCT design = item;
        design.hDC = dc;
        design.rcItem = area;
        bwcc::DrawPushButton(design, isDefault);
    });
}

void SetUp(::HWND native, RunningDialog& running) {
    ::SetWindowLongPtrW(native, DWLP_USER, reinterpret_cast<LONG_PTR>(&running));
    // The native handle, the binding and the map entry must all be in place before SetUpControls,
    // because calls such as SetDlgItemText look the dialog up there. The layout also comes first,
    // so the controls already have their places.
    running.Native = native;
    BindNative(running.Owner.HWindow, native);
    Running()[running.Owner.HWindow] = &running;
    const Window* parent = running.Owner.Parent;
    LayOut(native, running.Template, parent ? NativeOf(parent->HWindow) : nullptr);
    running.Owner.SetUpControls();
}

// Clicks of buttons, check boxes and radio buttons, and the dialog manager's Enter (IDOK) and
// Escape (IDCANCEL), are the dialog's commands; of the edits' notices only the changes count.
INT_PTR CALLBACK DialogProcedure(::HWND native, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // This is the address RunModalDialog passed as the last argument of the dialog call.
        SetUp(native, *reinterpret_cast<RunningDialog*>(lParam));
        // Lets the dialog manager give the focus to the first control.
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        ForgetScale(native);
        return FALSE;
    }
    // Zero until SetUp has stored the pointer, so messages sent before WM_INITDIALOG fall through
    // to the default handling.
    auto* running = reinterpret_cast<RunningDialog*>(::GetWindowLongPtrW(native, DWLP_USER));
    if (running && message == WM_DRAWITEM) {
        DrawItem(*running, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    // On a screen of another DPI: the new scale at once.
    if (running && message == WM_DPICHANGED) {
        // The new scale has to be taken before the layout that uses it. The low word of WPARAM is
        // the new DPI.
        TakeScale(native, LOWORD(wParam));
        LayOutAgain(native, running->Template);
        return TRUE;
    }
    if (!running || message != WM_COMMAND)
        return FALSE;
    // For WM_COMMAND the high word of WPARAM is the notice and the low word the control's id.
    switch (HIWORD(wParam)) {
    case EN_CHANGE:
        // LPARAM is the edit that changed, which lets Edits apply the limit kept for it.
        running->Edits.Changed(reinterpret_cast<::HWND>(lParam));
        break;
    case BN_CLICKED: {
        // The object gets the id alone, with 0 in place of the control's native handle.
        Message command{running->Owner.HWindow, WM_COMMAND, LOWORD(wParam), 0};
        WindowRegistry::Deliver(running->Owner, command);
        break;
    }
    default:
        break;
    }
    return TRUE;
}

::HWND Item(HWND dialog, int id) {
    // Gives nullptr both for a dialog that is not running and for an id it does not have, so
    // callers need a single check.
    const RunningDialog* running = FindRunning(dialog);
    return running ? ::GetDlgItem(running->Native, id) : nullptr;
}

} // namespace

// Blocks until the dialog is closed. The result is -1 when the classes or the dialog could not be
// made, the value given to EndDialog when it was called, and IDCANCEL otherwise.
int RunModalDialog(Dialog& dialog, const DialogTemplate& dialogTemplate) {
    if (!RegisterClasses())
        return -1;
    // DWORD elements give the template the alignment the dialog manager requires. The memory stays
    // valid until the call below returns.
    const std::vector<DWORD> memory = MakeDialogTemplate(dialogTemplate);
    RunningDialog running{dialog, dialogTemplate, nullptr, false, {}};
    const ::HWND owner = dialog.Parent ? NativeOf(dialog.Parent->HWindow) : nullptr;
    const INT_PTR result = ::DialogBoxIndirectParamW(
        ModuleInstance(), reinterpret_cast<LPCDLGTEMPLATEW>(memory.data()), owner, DialogProcedure,
        reinterpret_cast<LPARAM>(&running));
    // Done on failure too: the entry points to a local that is about to go, and the object must
    // not stay bound to a destroyed window.
    Running().erase(dialog.HWindow);
    BindNative(dialog.HWindow, nullptr);
    if (result == -1)
        return -1;
    // The dialog manager's loop also ends at the quit message.
    return running.Ended ? int(result) : IDCANCEL;
}

void EndDialog(HWND dialog, int result) {
    // A handle with no running dialog is ignored.
    if (RunningDialog* running = FindRunning(dialog)) {
        // Without this mark RunModalDialog would return IDCANCEL in place of the result.
        running->Ended = true;
        ::EndDialog(running->Native, result);
    }
}

bool CheckDlgButton(HWND dialog, int id, unsigned check) {
    // Sets only this control; for a radio button the others of its group keep their state.
    const ::HWND button = Item(dialog, id);
    if (!button)
        return false;
    ::SendMessageW(button, BM_SETCHECK, check == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
}

int IsDlgButtonChecked(HWND dialog, int id) {
    const ::HWND button = Item(dialog, id);
    // -1 keeps a control that does not exist apart from one that is unchecked, which gives 0.
    if (!button)
        return -1;
    return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED ? int(BST_CHECKED)
                                                                    : int(BST_UNCHECKED);
}

bool SetDlgItemText(HWND dialog, int id, const char* text) {
    RunningDialog* running = FindRunning(dialog);
    const ::HWND control = Item(dialog, id);
    // A control is found only in a running dialog, so running is not null past this check.
    if (!control)
        return false;
    running->Edits.SetText(control, Widen(text));
    return true;
}

bool GetDlgItemText(HWND dialog, int id, char* text, std::size_t size) {
    const ::HWND control = Item(dialog, id);
    // With a size of 0 there is no room even for the terminator, so the buffer is left untouched.
    if (!control || size == 0)
        return false;
    const std::string whole = Narrow(WindowText(control));
    // One byte is kept back for the terminator: a size of 5 leaves at most 4 bytes of text. The
    // size counts bytes of the narrow text, not wide characters.
    const std::string_view kept = CutText(whole, size - 1);
    std::memcpy(text, kept.data(), kept.size());
    text[kept.size()] = '\0';
    return true;
}

bool LimitDlgItemText(HWND dialog, int id, std::size_t bytes) {
    RunningDialog* running = FindRunning(dialog);
    const ::HWND edit = Item(dialog, id);
    // Limits apply only to edits of our own class; other controls are refused.
    if (!edit || !bwcc::IsDialogEdit(edit))
        return false;
    running->Edits.Limit(edit, bytes);
    return true;
}

} // namespace kronvel
