// Not built yet: the wave device, the beep.
#include "platform/beep.h"
#include "platform/mci.h"

namespace kronvel {

bool MessageBeep(uint32_t) {
    return false;
}
uint32_t mciSendCommand(uint16_t, uint16_t, uint32_t, void*) {
    return MCIERR_HARDWARE;
}

} // namespace kronvel
