#include "platform/message_box.h"

#include "platform/native.h"
#include "platform/window_registry.h"

#include <cstdio>
#include <cstdlib>

namespace kronvel {

void StopWithRuntimeError(int number, uint16_t segment, uint16_t offset) {
    char text[64];
    std::snprintf(text, sizeof text, "Runtime error %d at %04X:%04X.", number, segment, offset);
    std::fprintf(stderr, "%s\n", text);
    // Nothing of the program runs behind the box: no tick, no chime, no drag, no dialog.
    WindowRegistry::Halt();
    native::Halt();
    if (native::OpenDesktop()) {
        MessageBox(0, text, nullptr, MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
    }
    std::exit(number);
}

void ApplicationError(int code) {
    char text[64];
    std::snprintf(text, sizeof text, "Error code = %d. Continue?", code);
    if (MessageBox(0, text, "Application Error", MB_YESNO | MB_ICONSTOP) == IDNO) {
        std::exit(code);
    }
}

} // namespace kronvel
