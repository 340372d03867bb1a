// The system's own message box; our box types are its own.
#include "platform/message_box.h"

#include "platform/dialog.h"
#include "platform/native.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/system/text.h"

#include <cstdio>

namespace kronvel {

int MessageBox(HWND owner, const char* text, const char* caption, uint32_t type) {
    if (!caption) {
        caption = "Error";
    }
    if (!native::OpenDesktop()) {
        std::fprintf(stderr, "%s: %s\n", caption, text);
        return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    }
    return MessageBoxW(NativeOf(owner), Widen(text).c_str(), Widen(caption).c_str(), type);
}

} // namespace kronvel
