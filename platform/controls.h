#pragma once
// Control objects. Made by code (a push button with a place and a size), or bound by
// identifier to a control of the dialog template they are created for.
#include "platform/window.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kronvel {

// A "BorBtn" push button made by code. Where bitmaps id + 1000 (normal), + 3000 (pressed) and
// + 5000 (focused) exist it shows them at their size; a click sends the command of its id.
class Button : public Window {
public:
    Button(Window* parent, uint16_t id, std::string_view title, int x, int y, int w, int h,
           bool isDefault);
};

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
