#pragma once
// Internal: the standard push button of a dialog (the small Browse button) in our look: a raised
// grey box, pressed in while held down; the default button wears a black ring.
// The system's button behaves and tells the dialog how to draw it.
#include "platform/win32/system/windows_api.h"

namespace kronvel::bwcc {

// The button's style in a template: owner-drawn, whatever kind of push button it was.
DWORD OwnerDrawnPushButton(DWORD style);
// The dialog's WM_DRAWITEM for such a button.
void DrawPushButton(const DRAWITEMSTRUCT& item, bool isDefault);

} // namespace kronvel::bwcc
