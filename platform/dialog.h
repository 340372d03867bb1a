#pragma once
// Modal dialogs from templates, with a transfer buffer.
#include "platform/window.h"

#include <string>
#include <string_view>

namespace kronvel {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// The code that "Error code = %d. Continue?" reports, and that No ends the program with, when a
// dialog's template or one of its control classes is not found.
inline constexpr int DialogNotCreated = 2;

class Dialog : public Window {
  public:
    // The dialog is modal to its parent but belongs to its caller, who destroys it.
    Dialog(Window* parent, std::string_view resourceName);
    ~Dialog() override;

    // The buffer holds the control objects' parts in the order the objects were created.
    void SetTransferBuffer(void* buffer) { transferBuffer = buffer; }

    // Runs the dialog modally: IDOK after copying every control into the transfer buffer,
    // IDCANCEL (Cancel, Escape or the main window's close) copying nothing. The parent's timers
    // and posted messages keep being handled meanwhile. A dialog that cannot be created asks
    // "Error code = %d. Continue?": No ends the program with that code, Yes gives IDCANCEL.
    int Execute();

    std::string ResourceName;

    std::string_view ClassName() const override { return "BorDlg"; }
    // Once the running dialog's controls exist, before it shows: each control object is set up
    // and shows its part of the transfer buffer.
    void SetUpControls();

  private:
    template <typename Step> void ForEachPart(Step step);
    bool Running() const;

    void* transferBuffer = nullptr;
};

// Ends the running dialog with the result, once the handler that asks has returned.
void EndDialog(HWND dialog, int result);

// The main window closes: every dialog that runs now ends as Cancel would, and so do the file
// dialog and the message boxes over them. Each run returns once its loop has control again.
void EndRunningDialogs();

} // namespace kronvel
