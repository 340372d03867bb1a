// Not built yet: real timers.
#include "platform/timer.h"
#include "platform/native.h"

namespace kronvel {

uint16_t SetTimer(HWND, uint16_t, uint32_t) {
    return 0;
}
bool KillTimer(HWND, uint16_t) {
    return false;
}
void native::KillTimersOf(HWND) {}

} // namespace kronvel
