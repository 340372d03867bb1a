#include "platform/dialog_controls.h"

#include "platform/dialog_items.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstring>
#include <string>

namespace kronvel {

namespace {

template <typename Widget> Widget* BoundWidget(const DialogControl& control) {
    if (!control.Parent)
        return nullptr;
    return dynamic_cast<Widget*>(DialogItem(control.Parent->HWindow, control.ResourceId));
}

} // namespace

DialogControl::DialogControl(Window* parent, uint16_t resourceId)
    : Window(parent, ""), ResourceId(resourceId) {}

CheckBox::CheckBox(Window* parent, uint16_t resourceId) : DialogControl(parent, resourceId) {}

void CheckBox::LoadPart(const std::byte* part) {
    uint16_t word = 0;
    std::memcpy(&word, part, sizeof word);
    if (auto* button = BoundWidget<Fl_Button>(*this))
        button->value(word == 1);
}

void CheckBox::StorePart(std::byte* part) const {
    auto* button = BoundWidget<Fl_Button>(*this);
    if (!button)
        return;
    const uint16_t word = button->value() ? 1 : 0;
    std::memcpy(part, &word, sizeof word);
}

Edit::Edit(Window* parent, uint16_t resourceId, std::size_t textSize)
    : DialogControl(parent, resourceId), textSize(textSize) {}

void Edit::SetUp() {
    if (auto* input = BoundWidget<Fl_Input>(*this))
        input->maximum_size(int(textSize > 0 ? textSize - 1 : 0));
}

void Edit::LoadPart(const std::byte* part) {
    auto* input = BoundWidget<Fl_Input>(*this);
    if (!input || textSize == 0)
        return;
    const char* text = reinterpret_cast<const char*>(part);
    input->value(text, int(strnlen(text, textSize - 1)));
}

void Edit::StorePart(std::byte* part) const {
    auto* input = BoundWidget<Fl_Input>(*this);
    if (!input || textSize == 0)
        return;
    const std::size_t length = std::min<std::size_t>(std::size_t(input->size()), textSize - 1);
    std::memcpy(part, input->value(), length);
    part[length] = std::byte{0};
}

bool SetDlgItemText(HWND dialog, int id, const char* text) {
    Fl_Widget* item = DialogItem(dialog, id);
    if (!item)
        return false;
    if (auto* input = dynamic_cast<Fl_Input*>(item))
        input->value(text);
    else
        item->copy_label(text);
    if (item->window())
        item->window()->redraw();
    return true;
}

} // namespace kronvel
