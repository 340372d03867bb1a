// Asks a window to close as a window manager does: WM_DELETE_WINDOW in a WM_PROTOCOLS message.
// Usage: send_close_request WINDOW-ID
#include "tests/platform/desktop_x11.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: send_close_request WINDOW-ID\n", stderr);
        return 2;
    }
    try {
        kronvel::test::XScreen screen;
        screen.SendCloseRequest(std::strtoul(argv[1], nullptr, 0));
    } catch (const std::runtime_error&) {
        std::fputs("send_close_request: no display\n", stderr);
        return 1;
    }
    return 0;
}
