#pragma once
// Control objects bound by identifier to a control of the dialog template they are created for.
#include "platform/window.h"

#include <cstddef>
#include <cstdint>

namespace kronvel {

// A control object with its part of the dialog's transfer buffer. Created with the dialog as
// parent, before the dialog runs; the dialog releases it.
class DialogControl : public Window {
  public:
    DialogControl(Window* parent, uint16_t resourceId);

    const uint16_t ResourceId;

    virtual std::size_t TransferSize() const = 0;
    // Once the dialog's controls exist, before the buffer is loaded.
    virtual void SetUp() {}
    // The control shows its part; its part takes the control's state.
    virtual void LoadPart(const std::byte* part) = 0;
    virtual void StorePart(std::byte* part) const = 0;
};

// Bound to a check box or a radio button of the parent dialog's template; transfers one
// 16-bit word, 1 checked and 0 clear. A loaded word other than 0 and 1 shows clear.
class CheckBox : public DialogControl {
  public:
    CheckBox(Window* parent, uint16_t resourceId);

    std::size_t TransferSize() const override { return sizeof(uint16_t); }
    void LoadPart(const std::byte* part) override;
    void StorePart(std::byte* part) const override;
};

// Bound to an edit control of the parent dialog's template; transfers textSize bytes and
// limits typing to textSize - 1 characters.
class Edit : public DialogControl {
  public:
    Edit(Window* parent, uint16_t resourceId, std::size_t textSize);

    std::size_t TransferSize() const override { return textSize; }
    void SetUp() override;
    void LoadPart(const std::byte* part) override;
    void StorePart(std::byte* part) const override;

  private:
    std::size_t textSize;
};

// Any length: the edit's typing limit holds only for the user's typing.
bool SetDlgItemText(HWND dialog, int id, const char* text);

} // namespace kronvel
