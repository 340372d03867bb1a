#include "ui/bar_app.h"

#include "ui/bar_window.h"

namespace kronvel {

// The bar releases itself when it closes; the application's end never touches it.
void BarApp::CreateBar() {
    MainWindow = new BarWindow(nullptr, BarTitle);
}

} // namespace kronvel
