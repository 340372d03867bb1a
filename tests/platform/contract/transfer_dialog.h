#pragma once
// The dialog of the transfer tests on every system: its template, the buffer that its control
// objects fill, and the dialog object over them.
#include "platform/dialog.h"
#include "platform/dialog_controls.h"
#include "platform/resources.h"
#include "platform/styles.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace kronvel::test {

inline constexpr uint32_t Check = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr uint32_t Radio = BS_AUTORADIOBUTTON;
inline constexpr uint32_t Field = WS_BORDER | ES_LEFT | WS_TABSTOP;

// 1 unit is 2 pixels: "Blue" sits at pixels (160, 68) to (240, 88).
inline constexpr ControlTemplate TransferControls[] = {
    {1, "BorBtn", "OK", 10, 95, 32, 20, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {2, "BorBtn", "Cancel", 50, 95, 32, 20, BS_PUSHBUTTON | WS_TABSTOP},
    {101, "BorCheck", "First", 10, 10, 60, 10, Check},
    {102, "BorCheck", "Second", 10, 22, 60, 10, Check},
    {111, "BorRadio", "Red", 80, 10, 40, 10, Radio},
    {112, "BorRadio", "Green", 80, 22, 40, 10, Radio},
    {113, "BorRadio", "Blue", 80, 34, 40, 10, Radio},
    {121, "Edit", "", 10, 50, 40, 12, Field},
    {122, "Edit", "", 60, 50, 90, 12, Field},
    {130, "Button", "Fill", 100, 95, 32, 20, BS_PUSHBUTTON | WS_TABSTOP},
    {-1, "Static", "Colour", 80, 0, 40, 8, SS_LEFT},
};
inline constexpr DialogTemplate Template = {
    "TRANSFER",
    "Transfer Test",
    "BorDlg",
    0,
    0,
    160,
    120,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    TransferControls,
};

// Two groups of radio buttons: the second starts with the mark.
inline constexpr ControlTemplate GroupControls[] = {
    {1, "BorBtn", "OK", 10, 70, 32, 20, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {201, "BorRadio", "Near", 10, 10, 40, 10, Radio},
    {202, "BorRadio", "Far", 10, 22, 40, 10, Radio},
    {203, "BorRadio", "Up", 60, 10, 40, 10, Radio | WS_GROUP},
    {204, "BorRadio", "Down", 60, 22, 40, 10, Radio},
};
inline constexpr DialogTemplate Groups = {
    "GROUPS",      "Group Test", "BorDlg", 0, 0, 110, 100, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    GroupControls,
};

// A template with a control class nobody knows.
inline constexpr ControlTemplate BrokenControls[] = {
    {1, "BorBtn", "OK", 10, 10, 32, 20, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {140, "Slider", "", 10, 40, 60, 10, WS_TABSTOP},
};
inline constexpr DialogTemplate Broken = {
    "BROKEN", "Broken", "BorDlg", 0, 0, 100, 60, WS_POPUP | WS_CAPTION, BrokenControls,
};

// The parts in the order the control objects are made.
struct Buffer {
    uint16_t First, Second, Red, Green, Blue;
    char Short[4];
    char Long[20];
};

inline Buffer Loaded() {
    Buffer buffer{1, 0, 0, 1, 0, "ab", "hello"};
    return buffer;
}

inline constexpr const char* LongText = "abcdefghijklmnopqrstuvwxyz0123";

// A part of the buffer up to its zero byte, or whole when it has none.
inline std::string Text(const char* part, std::size_t size) {
    return std::string(part, strnlen(part, size));
}

// The dialog of the template named `resource` with its control objects; the Fill button sets
// `fill` into the long field.
class TransferDialog : public Dialog {
  public:
    explicit TransferDialog(Window* parent = nullptr, std::string fill = LongText,
                            const char* resource = "TRANSFER")
        : Dialog(parent, resource), fill(std::move(fill)) {
        for (uint16_t id : {101, 102, 111, 112, 113})
            new CheckBox(this, id);
        new Edit(this, 121, sizeof(Buffer::Short));
        new Edit(this, 122, sizeof(Buffer::Long));
        OnCommand(130, [this](Message&) { SetDlgItemText(HWindow, 122, this->fill.c_str()); });
    }

  private:
    std::string fill;
};

} // namespace kronvel::test
