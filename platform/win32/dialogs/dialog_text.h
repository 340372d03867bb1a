#pragma once
// Internal: the text a dialog or one of its controls shows, in the system's UTF-16.
#include "platform/win32/system/windows_api.h"

#include <string>

namespace kronvel {

std::wstring WindowText(::HWND window);

} // namespace kronvel
