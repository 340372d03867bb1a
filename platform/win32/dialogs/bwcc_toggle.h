#pragma once
// Internal: what "BorCheck" and "BorRadio" share: a control of our own drawing that a click or
// the space bar chooses, whose state BM_GETCHECK and BM_SETCHECK read and set, and which tells
// its dialog BN_CLICKED when the user chose it.
#include "platform/win32/system/windows_api.h"

#include <string_view>

namespace kronvel::bwcc {

struct ToggleState {
    bool Checked;
    bool Focused;
    bool Enabled;
};

struct ToggleKind {
    const wchar_t* ClassName;
    // The whole control, over its face.
    void (*Draw)(::HDC dc, const RECT& area, std::wstring_view text, ToggleState state);
    // What the user's choice does: flip the state, or set it and clear the others of the group.
    void (*Choose)(::HWND control);
    UINT DialogCode;
};

// The window procedure of a kind: `Procedure<Kind>`.
LRESULT HandleToggle(const ToggleKind& kind, ::HWND control, UINT message, WPARAM wParam,
                     LPARAM lParam);
template <const ToggleKind& Kind>
LRESULT CALLBACK Procedure(::HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleToggle(Kind, control, message, wParam, lParam);
}

bool RegisterToggle(const ToggleKind& kind, WNDPROC procedure);

// The text right of the mark, and the focus ring around the text.
void DrawToggleText(::HDC dc, const RECT& area, std::wstring_view text, ToggleState state);

} // namespace kronvel::bwcc
