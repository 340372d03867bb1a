// Not built yet: the message loop over the real one.
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/window.h"

namespace kronvel {

bool native::OpenDesktop() {
    return false;
}
void native::ResetQuit() {}
int native::QuitCode() {
    return 0;
}
void native::EndRun() {}

void PostQuitMessage(int) {}
bool PostMessage(HWND, uint16_t, uint16_t, uint32_t) {
    return false;
}
bool PumpMessages(double) {
    return false;
}

} // namespace kronvel
