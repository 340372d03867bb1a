/*
 * Writes a dialog template as the run of words the dialog manager reads: the header, then one
 * entry for each control. MakeDialogTemplate appends the fields to Words in the order the format
 * fixes, and Done packs them into DWORDs. Two classes change on the way: an "Edit" gets our class
 * name, and a push button becomes owner-drawn.
 */
#include "platform/win32/dialogs/dialog_template.h"

#include "platform/styles.h"
#include "platform/win32/dialogs/dialog_edit.h"
#include "platform/win32/dialogs/dialog_push_button.h"
#include "platform/win32/system/text.h"

#include <cstdint>
#include <string>

namespace kronvel {
namespace {

// The template is a run of 16-bit words; each control starts on a 32-bit boundary.
class Words {
  public:
    void Add(uint16_t word) { words.push_back(word); }
    // The low word goes first, as a DWORD lies in memory on Windows.
    void Add32(uint32_t value) {
        Add(uint16_t(value & 0xFFFF));
        Add(uint16_t(value >> 16));
    }
    void AddText(std::wstring_view text) {
        for (wchar_t unit : text)
            Add(uint16_t(unit));
        Add(0);
    }
    void AddText(std::string_view utf8) { AddText(Widen(utf8)); }
    void Align() {
        if (words.size() % 2)
            Add(0);
    }
    std::vector<DWORD> Done() {
        // An odd number of words gets a zero at the end, or the division below would drop the last
        // one.
        Align();
        std::vector<DWORD> aligned(words.size() / 2);
        for (std::size_t i = 0; i < aligned.size(); ++i)
            aligned[i] = DWORD(words[2 * i]) | DWORD(words[2 * i + 1]) << 16;
        return aligned;
    }

  private:
    std::vector<uint16_t> words;
};

void AddPlace(Words& words, int16_t x, int16_t y, int16_t w, int16_t h) {
    for (int16_t value : {x, y, w, h})
        words.Add(uint16_t(value));
}

// The standard push button is drawn by the dialog, in our look.
DWORD StyleOf(const ControlTemplate& control) {
    const DWORD style = control.Style | WS_CHILD | WS_VISIBLE;
    // The low four bits hold the button type, but mean other things to other classes (0 is also
    // SS_LEFT of a "Static"), so the class is checked too.
    const DWORD kind = control.Style & 0xF;
    const bool pushButton = kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
    return control.Class == "Button" && pushButton ? bwcc::OwnerDrawnPushButton(style) : style;
}

} // namespace

std::vector<DWORD> MakeDialogTemplate(const DialogTemplate& dialog) {
    Words words;
    // DS_SETFONT must not be among these bits: no font follows the caption, and the first control
    // would be read as one.
    words.Add32(dialog.Style);
    words.Add32(0); // no extended style
    words.Add(uint16_t(dialog.Controls.size()));
    AddPlace(words, dialog.X, dialog.Y, dialog.W, dialog.H);
    words.Add(0); // no menu
    words.AddText(dialog.Class);
    words.AddText(dialog.Caption);
    for (const ControlTemplate& control : dialog.Controls) {
        // The header is 10 words before its texts; with "BorDlg" (7) and "About" (6) that makes
        // 23, so one zero word is put in.
        words.Align();
        words.Add32(StyleOf(control));
        words.Add32(0);
        AddPlace(words, control.X, control.Y, control.W, control.H);
        words.Add(uint16_t(control.Id));
        if (control.Class == "Edit")
            words.AddText(bwcc::DialogEditClass);
        else
            words.AddText(control.Class);
        words.AddText(control.Text);
        words.Add(0); // no creation data
    }
    return words.Done();
}

} // namespace kronvel
