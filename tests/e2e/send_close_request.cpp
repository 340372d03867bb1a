// Asks a window to close as a window manager does: WM_DELETE_WINDOW in a WM_PROTOCOLS message.
// With --window-manager, asks the window manager to close it instead, as a task bar does.
// Usage: send_close_request [--window-manager] WINDOW-ID
#include "tests/support/x11_screen.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

int main(int argc, char** argv) {
    const bool throughWindowManager = argc == 3 && std::string_view(argv[1]) == "--window-manager";
    if (argc != 2 && !throughWindowManager) {
        std::fputs("usage: send_close_request [--window-manager] WINDOW-ID\n", stderr);
        return 2;
    }
    try {
        kronvel::test::XScreen screen;
        const auto window = std::strtoul(argv[argc - 1], nullptr, 0);
        if (throughWindowManager)
            screen.AskWindowManagerToClose(window);
        else
            screen.SendCloseRequest(window);
    } catch (const std::runtime_error&) {
        std::fputs("send_close_request: no display\n", stderr);
        return 1;
    }
    return 0;
}
