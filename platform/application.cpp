#include "platform/application.h"

#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/native.h"

#include <cstdio>

namespace kronvel {
namespace {

Application* current = nullptr;

} // namespace

Application::Application(std::string_view name) : Name(name) {
    current = this;
    native::ResetQuit();
}

Application::~Application() {
    if (current == this) {
        current = nullptr;
    }
}

Application* CurrentApplication() {
    return current;
}

int Application::Run() {
    if (!native::OpenDesktop()) {
        std::fprintf(stderr, "%s: cannot open the display; set DISPLAY to a running X server\n",
                     Name.c_str());
        return 1;
    }
    InitMainWindow();
    if (!MainWindow || !MainWindow->Create()) {
        ApplicationError(EM_INVALIDMAINWINDOW);
        // Yes: with no window nothing would ever end the loop, so the run ends here as any does.
        delete MainWindow;
        native::EndRun();
        return 0;
    }
    MainWindow->Show();
    while (PumpMessages(1e9)) {
    }
    native::EndRun();
    return native::QuitCode();
}

} // namespace kronvel
