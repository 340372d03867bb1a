#pragma once
// Modal dialogs from templates, with a transfer buffer.
#include "platform/window.h"

#include <string>
#include <string_view>

namespace kronvel {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

class Dialog : public Window {
public:
    Dialog(Window* parent, std::string_view resourceName);

    // The buffer holds the control objects' parts in the order the objects were created.
    void SetTransferBuffer(void* buffer) { transferBuffer = buffer; }

    // Runs the dialog modally: IDOK after copying every control into the transfer buffer,
    // IDCANCEL (Cancel or Escape) copying nothing. The parent's timers and posted messages
    // keep being handled meanwhile. A dialog that cannot be created asks
    // "Error code = %d. Continue?": No ends the program with that code, Yes gives IDCANCEL.
    int Execute();

    std::string ResourceName;

private:
    void* transferBuffer = nullptr;
};

} // namespace kronvel
