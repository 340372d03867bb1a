#pragma once
// Internal: the standard edit of a dialog, one line of text in a white field with the look's thin
// black border: the system's edit under a class name of ours that draws its border.
#include "platform/win32/system/windows_api.h"

namespace kronvel::bwcc {

inline constexpr const wchar_t* DialogEditClass = L"DialogEdit";

bool RegisterDialogEdit();
bool IsDialogEdit(::HWND control);

} // namespace kronvel::bwcc
