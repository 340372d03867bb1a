#pragma once
// Control objects bound by identifier to a control of the dialog template they are created for.
#include "platform/window.h"

#include <cstddef>
#include <cstdint>

namespace kronvel {

// Bound to a check box or a radio button of the parent dialog's template; transfers one
// 16-bit word, 1 checked and 0 clear.
class CheckBox : public Window {
public:
    CheckBox(Window* parent, uint16_t resourceId);
};

// Bound to an edit control of the parent dialog's template; transfers textSize bytes and
// limits typing to textSize - 1 characters.
class Edit : public Window {
public:
    Edit(Window* parent, uint16_t resourceId, std::size_t textSize);
};

bool SetDlgItemText(HWND dialog, int id, const char* text);

} // namespace kronvel
