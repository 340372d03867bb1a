#pragma once
// The application object: creates the main window, shows it and runs the message loop.
#include "platform/window.h"

#include <string>
#include <string_view>

namespace kronvel {

class Application {
  public:
    explicit Application(std::string_view name);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Calls InitMainWindow, creates the main window, shows it and dispatches messages until
    // the quit message. Returns the program's exit code. Without a display it reports so on
    // standard error and returns non-zero. A main window that cannot be created asks
    // "Error code = -3. Continue?": No ends the program with that code; Yes releases the window
    // object and returns 0, the code of a run that ended.
    int Run();
    virtual bool CanClose() { return true; }

    std::string Name;
    Window* MainWindow = nullptr;

  protected:
    // The main-window step: sets MainWindow.
    virtual void InitMainWindow() = 0;
};

Application* CurrentApplication();

// Ends the message loop after the current message; Run then returns the code.
void PostQuitMessage(int exitCode);

} // namespace kronvel
