#pragma once
// Internal: the "BorBtn" push button class, our own light-grey 3-D face with a black outline
// and its text centred; the default button wears a second, inner ring. A button of the style
// BBS_BITMAP shows the pictures id + 1000 (normal), + 3000 (pressed while held down) and + 5000
// (focused) instead, at their size (N times, each pixel an N x N block). A click, the space bar or
// Enter sends WM_COMMAND with the id and BN_CLICKED to the parent. It serves code-made buttons and
// the "BorBtn" controls of dialog templates alike: it answers the dialog manager's WM_GETDLGCODE
// and BM_SETSTYLE.
#include "platform/win32/system/windows_api.h"

namespace kronvel {

inline constexpr const wchar_t* BorButtonClass = L"BorBtn";

// Once, when the desktop opens; false when the class cannot be registered.
bool RegisterBorButtonClass();

} // namespace kronvel
