/*
 * Supplies the drawing and the click action of the check box and registers them as one toggle
 * kind. The shared toggle code handles the messages and calls back into these two functions.
 */
#include "platform/win32/dialogs/bwcc_check.h"

#include "platform/dialog_controls.h"
#include "platform/win32/dialogs/bwcc_look.h"
#include "platform/win32/dialogs/bwcc_toggle.h"

namespace kronvel::bwcc {
namespace {

void Draw(::HDC dc, const RECT& area, std::wstring_view text, ToggleState state) {
    Fill(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, Face);
    const int x = area.left;
    const int y = area.top + (area.bottom - area.top - look::MarkSize) / 2;
    Fill(dc, x, y, look::MarkSize, look::MarkSize, Light);
    Line(dc, x, y, x + look::MarkSize - 1, y, Shadow);
    Line(dc, x, y, x, y + look::MarkSize - 1, Shadow);
    // Starts one pixel in, so the shadow lines above and to the left stay visible.
    Outline(dc, x + 1, y + 1, look::MarkSize - 1, look::MarkSize - 1, Ink);
    if (state.Checked) {
        // A tick of two strokes, three pixels thick.
        for (int t = 0; t < 3; ++t) {
            // From the box corner, the first pass runs (3,5) to (5,7) to (9,3); the third lies two
            // pixels lower.
            Line(dc, x + 3, y + 5 + t, x + 5, y + 7 + t, Ink);
            Line(dc, x + 5, y + 7 + t, x + 9, y + 3 + t, Ink);
        }
    }
    DrawToggleText(dc, area, text, state);
}

void Flip(::HWND control) {
    const bool checked = ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ::SendMessageW(control, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
}

constexpr ToggleKind Check{L"BorCheck", Draw, Flip, DLGC_BUTTON};

} // namespace

bool RegisterBorCheck() {
    return RegisterToggle(Check, Procedure<Check>);
}

} // namespace kronvel::bwcc
