/*
 * Holds registered edits to a number of bytes by comparing each reported change with the text last
 * accepted. Limit records an edit with its bound and present text; Changed then accepts a new text
 * that fits, or cuts down the part just inserted and writes the result through Replace. An edit
 * never given to Limit is left alone.
 */
#include "platform/win32/dialogs/dialog_edit_limits.h"

#include "core/text_cut.h"
#include "platform/win32/dialogs/dialog_text.h"
#include "platform/win32/system/text.h"

namespace kronvel {
namespace {

bool IsHighSurrogate(wchar_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
bool IsLowSurrogate(wchar_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

std::size_t Bytes(std::wstring_view text) {
    return Narrow(text).size();
}

} // namespace

void EditLimits::Limit(::HWND edit, std::size_t bytes) {
    // 0 would mean no limit at all to the edit.
    if (bytes > 0)
        ::SendMessageW(edit, EM_LIMITTEXT, bytes, 0);
    fields[edit] = {bytes, WindowText(edit)};
}

void EditLimits::SetText(::HWND control, std::wstring_view text) {
    Replace(control, std::wstring(text));
}

void EditLimits::Replace(::HWND edit, const std::wstring& text) {
    // The edit reports EN_CHANGE before SetWindowTextW returns; without the flag, Changed would
    // cut a longer text set by code.
    replacing = true;
    ::SetWindowTextW(edit, text.c_str());
    replacing = false;
    if (const auto field = fields.find(edit); field != fields.end())
        field->second.Accepted = text;
}

// What the user changed lies between the part in front and the part behind that the text before
// and the text now share; of it, what fits stays.
void EditLimits::Changed(::HWND edit) {
    const auto found = fields.find(edit);
    if (replacing || found == fields.end())
        return;
    Field& field = found->second;
    const std::wstring now = WindowText(edit);
    if (Bytes(now) <= field.Bytes) {
        field.Accepted = now;
        return;
    }
    const std::wstring& before = field.Accepted;
    std::size_t front = 0;
    while (front < before.size() && front < now.size() && before[front] == now[front])
        ++front;
    std::size_t back = 0;
    // The tail may not overlap the front: from "aa" to "aaa" front is 2 and back stays 0, so one
    // letter counts as inserted.
    while (back < before.size() - front && back < now.size() - front &&
           before[before.size() - 1 - back] == now[now.size() - 1 - back])
        ++back;
    // A surrogate pair cut by either border goes whole into the inserted part, since half a pair
    // has no UTF-8 form.
    if (front > 0 && IsHighSurrogate(now[front - 1]))
        --front;
    if (back > 0 && IsLowSurrogate(now[now.size() - back]))
        --back;
    const std::wstring_view text = now;
    const std::wstring_view inFront = text.substr(0, front);
    const std::wstring_view behind = text.substr(now.size() - back);
    const std::wstring_view inserted = text.substr(front, now.size() - front - back);
    const std::size_t kept = Bytes(inFront) + Bytes(behind);
    // With 5 bytes allowed, "abc" turned into "abééc" keeps 3 bytes and has room for 2: "abéc",
    // caret at 3.
    const std::size_t room = field.Bytes > kept ? field.Bytes - kept : 0;
    const std::wstring fits = Widen(CutText(Narrow(inserted), room));
    std::wstring cut(inFront);
    cut += fits;
    cut += behind;
    Replace(edit, cut);
    const auto caret = WPARAM(front + fits.size());
    ::SendMessageW(edit, EM_SETSEL, caret, LPARAM(caret));
}

} // namespace kronvel
