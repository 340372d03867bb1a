// Not built yet: the real message box.
#include "platform/message_box.h"

#include "platform/dialog.h"

namespace kronvel {

int MessageBox(HWND, const char*, const char*, uint32_t type) {
    return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

} // namespace kronvel
