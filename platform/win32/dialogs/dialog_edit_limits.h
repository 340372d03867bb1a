#pragma once
// Internal: the edit fields of a running dialog that take no more than a number of bytes of UTF-8
// from the user's typing and pasting; a text set by code may be longer.
//
// The edit control counts its limit in UTF-16 units, of which a text never has more than it has
// bytes of UTF-8, so it is given the same number and refuses past it by itself. What still goes
// past in bytes (letters beyond ASCII) is cut back as soon as the edit reports the change: the
// inserted text keeps as many whole characters as fit, as the look says.
#include "platform/win32/system/windows_api.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kronvel {

class EditLimits {
  public:
    void Limit(::HWND edit, std::size_t bytes);
    // Sets the text of any control of the dialog, the limit aside.
    void SetText(::HWND control, std::wstring_view text);
    // The edit's EN_CHANGE.
    void Changed(::HWND edit);

  private:
    struct Field {
        std::size_t Bytes;
        std::wstring Accepted;
    };
    void Replace(::HWND edit, const std::wstring& text);

    std::unordered_map<::HWND, Field> fields;
    bool replacing = false;
};

} // namespace kronvel
