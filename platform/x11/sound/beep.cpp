#include "platform/beep.h"

#include "platform/x11/sound/player_process.h"

#include <FL/fl_ask.H>
#include <FL/x.H>

namespace kronvel {

namespace {

// The X bell, where the desktop has a display open.
bool RingBell() {
    if (fl_display == nullptr) {
        return false;
    }
    fl_beep();
    return true;
}

} // namespace

bool MessageBeep(uint32_t) {
    // A tone still sounding gives way to the new one.
    static std::unique_ptr<PlayerProcess> beeping;
    beeping.reset();
    uint32_t error = 0;
    beeping = PlayerProcess::ForTone(error);
    if (beeping && beeping->Play(nullptr) == 0) {
        return true;
    }
    beeping.reset();
    return RingBell();
}

} // namespace kronvel
