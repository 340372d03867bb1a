/*
 * Measures a window's text, reads it with room for the closing null, then trims it.
 */
#include "platform/win32/dialogs/dialog_text.h"

namespace kronvel {

std::wstring WindowText(::HWND window) {
    std::wstring text(std::size_t(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(::GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

} // namespace kronvel
