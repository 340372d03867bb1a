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
    // The running dialog the control belongs to.
    HWND DialogHandle() const;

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
// limits typing to textSize - 1 bytes. Texts are UTF-8: none is cut inside a character.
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

// The controls of a running dialog, by identifier. Each is false (or -1) when the dialog is not
// running or has no such control.
inline constexpr unsigned BST_UNCHECKED = 0;
inline constexpr unsigned BST_CHECKED = 1;
bool CheckDlgButton(HWND dialog, int id, unsigned check);
int IsDlgButtonChecked(HWND dialog, int id);
// Any length: the edit's typing limit holds only for the user's typing.
bool SetDlgItemText(HWND dialog, int id, const char* text);
// As much of the control's text as fits in size - 1 bytes without ending inside a character,
// and a zero byte.
bool GetDlgItemText(HWND dialog, int id, char* text, std::size_t size);
// The user may type or paste no more than `bytes` bytes into the edit control; a character
// that does not fit whole is refused.
bool LimitDlgItemText(HWND dialog, int id, std::size_t bytes);

} // namespace kronvel
