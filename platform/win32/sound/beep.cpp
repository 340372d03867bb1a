/*
 * Sounds the system beep; the :: keeps the call from recursing into itself.
 */
#include "platform/beep.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel {

bool MessageBeep(uint32_t type) {
    return ::MessageBeep(type) != 0;
}

} // namespace kronvel
