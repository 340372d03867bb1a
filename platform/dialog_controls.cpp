/*
 * Moves values between a dialog's controls and raw bytes of its transfer buffer. The controls are
 * reached by resource id through the parent's window handle, so loading and storing work only
 * while the dialog runs.
 */
#include "platform/dialog_controls.h"

#include "core/text_cut.h"

#include <cstring>
#include <string>
#include <vector>

namespace kronvel {

DialogControl::DialogControl(Window* parent, uint16_t resourceId)
    : Window(parent, ""), ResourceId(resourceId) {}

HWND DialogControl::DialogHandle() const {
    return Parent ? Parent->HWindow : HWND(0);
}

CheckBox::CheckBox(Window* parent, uint16_t resourceId) : DialogControl(parent, resourceId) {}

void CheckBox::LoadPart(const std::byte* part) {
    uint16_t word = 0;
    // Copied bytewise, since a part may lie at an odd address after an Edit of odd size.
    std::memcpy(&word, part, sizeof word);
    CheckDlgButton(DialogHandle(), ResourceId, word == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CheckBox::StorePart(std::byte* part) const {
    const int check = IsDlgButtonChecked(DialogHandle(), ResourceId);
    // No such control or no running dialog: the part keeps its old word.
    if (check < 0)
        return;
    const uint16_t word = check == int(BST_CHECKED) ? 1 : 0;
    std::memcpy(part, &word, sizeof word);
}

Edit::Edit(Window* parent, uint16_t resourceId, std::size_t textSize)
    : DialogControl(parent, resourceId), textSize(textSize) {}

void Edit::SetUp() {
    // The test keeps a size of 0 from wrapping round to a huge limit.
    LimitDlgItemText(DialogHandle(), ResourceId, textSize > 0 ? textSize - 1 : 0);
}

void Edit::LoadPart(const std::byte* part) {
    if (textSize == 0)
        return;
    const char* text = reinterpret_cast<const char*>(part);
    // strnlen stops at the part's end when it holds no zero byte; a textSize of 5 shows at most 4
    // bytes.
    const std::string shown(CutText({text, strnlen(text, textSize)}, textSize - 1));
    SetDlgItemText(DialogHandle(), ResourceId, shown.c_str());
}

void Edit::StorePart(std::byte* part) const {
    if (textSize == 0)
        return;
    std::vector<char> text(textSize, '\0');
    // Only the text and its zero are written: "abc" in an 80-byte part changes 4 bytes and leaves
    // 76.
    if (GetDlgItemText(DialogHandle(), ResourceId, text.data(), text.size()))
        std::memcpy(part, text.data(), strnlen(text.data(), textSize) + 1);
}

} // namespace kronvel
