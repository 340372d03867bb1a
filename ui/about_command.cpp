/*
 * Answers the About button with a dialog object that lives only for this call.
 */
#include "ui/bar_window.h"

#include "platform/dialog.h"

namespace kronvel {

void BarWindow::AboutCommand() {
    Dialog about(this, "ABOUT");
    about.Execute();
}

} // namespace kronvel
