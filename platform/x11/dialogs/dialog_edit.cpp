#include "platform/x11/dialogs/dialog_edit.h"

#include "core/text_cut.h"
#include "platform/x11/dialogs/bwcc_look.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <string_view>

namespace kronvel {
namespace {

// A key that puts its text into the field, as the toolkit's input tells them from the keys that
// edit, move or act as shortcuts.
bool KeyTypesText() {
    if (!Fl::event_text() || Fl::event_length() == 0)
        return false;
    const auto first = static_cast<unsigned char>(Fl::event_text()[0]);
    const bool shortcut = (Fl::event_state() & (FL_ALT | FL_META | FL_CTRL)) && first < 0x80;
    return first >= 0x20 && first != 0x7F && !shortcut;
}

} // namespace

DialogEdit::DialogEdit(int x, int y, int w, int h) : Fl_Input(x, y, w, h, nullptr) {
    box(FL_BORDER_BOX);
    color(FL_WHITE);
    textfont(bwcc::TextFont());
    textsize(bwcc::TextSize);
    // Enter belongs to the dialog's default button.
    when(FL_WHEN_NEVER);
}

// The toolkit limits a field in characters; here the limit is in bytes. What would go past it is
// cut at a character before the toolkit inserts it.
int DialogEdit::handle(int event) {
    const bool inserts =
        (event == FL_KEYBOARD && KeyTypesText()) || (event == FL_PASTE && Fl::event_text());
    if (!inserts || readonly())
        return Fl_Input::handle(event);
    const std::size_t replaced = std::size_t(std::abs(position() - mark()));
    const std::size_t kept = std::size_t(size()) - replaced;
    const std::size_t room = byteLimit > kept ? byteLimit - kept : 0;
    const std::string_view text(Fl::event_text(), std::size_t(Fl::event_length()));
    const std::size_t fits = CutText(text, room).size();
    if (fits == text.size())
        return Fl_Input::handle(event);
    if (fits == 0)
        return 1;
    Fl::e_length = int(fits);
    const int handled = Fl_Input::handle(event);
    Fl::e_length = int(text.size());
    return handled;
}

} // namespace kronvel
