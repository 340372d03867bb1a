/*
 * Runs a push button window class from creation to destruction. ButtonProcedure keeps a
 * ButtonState in the window's extra storage from WM_NCCREATE to WM_NCDESTROY, and SetUp fills it
 * at WM_CREATE. Mouse, key and focus messages change that state, Push repaints when the pressed
 * look changes, and Click sends the command to the parent as the last step of its message. Paint
 * shows either a picture or a drawn face, worked out in design pixels that PaintScaled enlarges.
 */
#include "platform/win32/desktop/bor_button.h"

#include "platform/dialog.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/styles.h"
#include "platform/win32/desktop/bitmaps.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/font.h"
#include "platform/win32/desktop/look_colours.h"
#include "platform/win32/desktop/window.h"

#include <string>

namespace kronvel {
namespace {

constexpr COLORREF Black = ColourRef(look::Ink), Face = ColourRef(look::Face),
                   Light = ColourRef(look::Light), Shadow = ColourRef(look::Shadow);
// The low four bits of the style hold the button's type. They are one value, not flags, so they
// are compared whole.
constexpr uint32_t ButtonType = 0x000F;

// One per window, owned by it. The bitmaps belong to the cache of FindBitmap and are not freed
// with the state. Once `normal` is set, SetUp gives the other two a value as well.
struct ButtonState {
    bool isDefault = false;
    bool held = false;      // the mouse button went down on it and is not up yet
    bool spaceHeld = false; // the space bar likewise
    bool pushed = false;    // shows pressed
    ::HBITMAP normal = nullptr, pressed = nullptr, focused = nullptr;
};

// Null before WM_NCCREATE and after WM_NCDESTROY, as messages can come outside that span.
ButtonState* StateOf(::HWND button) {
    return reinterpret_cast<ButtonState*>(GetWindowLongPtrW(button, 0));
}

// Lines of one pixel, both ends included.
void HorizontalLine(::HDC dc, int x, int y, int x1, COLORREF colour) {
    // The stock DC brush takes on the colour, so there is no brush to make or delete for each
    // line.
    SetDCBrushColor(dc, colour);
    // FillRect leaves out the right and bottom edges, hence the + 1: from x 2 to x1 5 it fills
    // four pixels.
    const RECT line{x, y, x1 + 1, y + 1};
    FillRect(dc, &line, static_cast<::HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void VerticalLine(::HDC dc, int x, int y, int y1, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    const RECT line{x, y, x + 1, y1 + 1};
    FillRect(dc, &line, static_cast<::HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void Outline(::HDC dc, int x, int y, int w, int h, COLORREF colour) {
    HorizontalLine(dc, x, y, x + w - 1, colour);
    HorizontalLine(dc, x, y + h - 1, x + w - 1, colour);
    VerticalLine(dc, x, y, y + h - 1, colour);
    VerticalLine(dc, x + w - 1, y, y + h - 1, colour);
}

// Like the look it follows, a button of the standard OK or Cancel identifier wears that word,
// whatever its text.
std::wstring Label(::HWND button) {
    const int id = GetDlgCtrlID(button);
    if (id == IDOK || id == IDCANCEL) {
        return id == IDOK ? L"OK" : L"Cancel";
    }
    // One character more than the length leaves room for the terminator; the resize then cuts the
    // string to what was really copied.
    std::wstring text(std::size_t(GetWindowTextLengthW(button)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(button, text.data(), int(text.size()))));
    return text;
}

void DrawFace(::HDC dc, const RECT& client, ::HWND button, const ButtonState& state, bool focus) {
    const int w = client.right, h = client.bottom;
    SetDCBrushColor(dc, Face);
    FillRect(dc, &client, static_cast<::HBRUSH>(::GetStockObject(DC_BRUSH)));
    Outline(dc, 0, 0, w, h, Black);
    const int ring = state.isDefault ? 2 : 1;
    if (state.isDefault) {
        Outline(dc, 1, 1, w - 2, h - 2, Black);
    }
    // The corners inside the black rings, both ends included: a default button of 80 x 25 has its
    // bevel from (2, 2) to (77, 22), a plain one from (1, 1) to (78, 23).
    const int left = ring, top = ring, right = w - 1 - ring, bottom = h - 1 - ring;
    if (state.pushed) {
        HorizontalLine(dc, left, top, right, Shadow);
        VerticalLine(dc, left, top, bottom, Shadow);
    } else {
        // Each inner light line stops a pixel sooner and each inner shadow line starts a pixel
        // later, so the bevels meet on a diagonal at the top right and bottom left corners.
        HorizontalLine(dc, left, top, right - 1, Light);
        HorizontalLine(dc, left, top + 1, right - 2, Light);
        VerticalLine(dc, left, top, bottom - 1, Light);
        VerticalLine(dc, left + 1, top, bottom - 2, Light);
        HorizontalLine(dc, left, bottom, right, Shadow);
        HorizontalLine(dc, left + 1, bottom - 1, right, Shadow);
        VerticalLine(dc, right, top, bottom, Shadow);
        VerticalLine(dc, right - 1, top + 1, bottom, Shadow);
    }
    // A pressed button moves its label and focus frame one pixel right and down.
    const int shift = state.pushed ? 1 : 0;
    const std::wstring label = Label(button);
    ::SelectObject(dc, SystemFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(button) ? Black : Shadow);
    RECT area{shift, shift, w + shift, h + shift};
    DrawTextW(dc, label.c_str(), int(label.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (focus) {
        // DT_CALCRECT draws nothing: it sets `text` to the label's width and height, measured from
        // 0.
        RECT text{};
        DrawTextW(dc, label.c_str(), int(label.size()), &text,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        // The frame leaves 3 pixels at the sides and 1 above and below: a label 20 wide on a
        // button 80 wide starts at 30, its frame runs from 27 to 53.
        const int x = (w - text.right) / 2 - 3 + shift, y = (h - text.bottom) / 2 - 1 + shift;
        const RECT around{x, y, x + text.right + 6, y + text.bottom + 2};
        // This inverts the pixels beneath, which works out because the face has just been filled
        // afresh.
        DrawFocusRect(dc, &around);
    }
}

void DrawPicture(::HDC dc, ::HBITMAP picture) {
    const SIZE size = BitmapExtent(picture);
    ::HDC source = CreateCompatibleDC(dc);
    // A bitmap can be selected into only one context at a time, so the cached picture is taken out
    // again before the context goes.
    const ::HGDIOBJ previous = ::SelectObject(source, picture);
    BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ::SelectObject(source, previous);
    DeleteDC(source);
}

void Paint(::HWND button, const ButtonState& state) {
    PAINTSTRUCT paint;
    ::HDC target = BeginPaint(button, &paint);
    const bool focus = GetFocus() == button;
    RECT client;
    GetClientRect(button, &client);
    PaintScaled(target, client, ScaleOf(button), [&](::HDC dc, const RECT& area) {
        if (state.normal) {
            // Pressed wins over focused.
            DrawPicture(dc, state.pushed ? state.pressed : focus ? state.focused : state.normal);
        } else {
            DrawFace(dc, area, button, state, focus);
        }
    });
    EndPaint(button, &paint);
}

// A button with pictures is their size, N times, whatever size it is given.
void KeepPictureSize(::HWND button, const ButtonState& state, WINDOWPOS& place) {
    // Runs before the system applies the new place, so changing `place` changes the outcome. With
    // SWP_NOSIZE the size fields are ignored and there is nothing to correct.
    if (!state.normal || (place.flags & SWP_NOSIZE)) {
        return;
    }
    const SIZE size = BitmapExtent(state.normal);
    // A picture of 60 x 40 at N = 2 gives a window of 120 x 80.
    const int n = ScaleOf(button);
    place.cx = size.cx * n;
    place.cy = size.cy * n;
}

// Shown at once: the click's command may run long, or end the program.
void Push(::HWND button, ButtonState& state, bool pushed) {
    // Only a change repaints, so dragging within the button or a repeating space key costs
    // nothing. UpdateWindow paints before it returns.
    if (state.pushed != pushed) {
        state.pushed = pushed;
        InvalidateRect(button, nullptr, FALSE);
        UpdateWindow(button);
    }
}

// The button itself may be gone when the parent's command returns: nothing of it is touched
// after.
void Click(::HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void SetUp(::HWND button, ButtonState& state) {
    const auto style = uint32_t(GetWindowLongW(button, GWL_STYLE));
    state.isDefault = (style & ButtonType) == BS_DEFPUSHBUTTON;
    if (!(style & BBS_BITMAP)) {
        return;
    }
    const auto id = uint16_t(GetDlgCtrlID(button));
    // The button 101 looks for the pictures 1101, 3101 and 5101. Without the first it falls back
    // to the drawn face, whatever its style.
    state.normal = FindBitmap(uint16_t(id + 1000));
    if (!state.normal) {
        return;
    }
    ::HBITMAP pressed = FindBitmap(uint16_t(id + 3000)), focused = FindBitmap(uint16_t(id + 5000));
    // A missing pressed or focused picture is replaced by the normal one, so Paint need not check
    // for it.
    state.pressed = pressed ? pressed : state.normal;
    state.focused = focused ? focused : state.normal;
    // Any size: KeepPictureSize makes it the pictures'.
    SetWindowPos(button, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK ButtonProcedure(::HWND button, UINT number, WPARAM wParam, LPARAM lParam) {
    if (number == WM_NCCREATE) {
        // The message then goes on to DefWindowProcW, which must see it for the creation to
        // continue.
        SetWindowLongPtrW(button, 0, reinterpret_cast<LONG_PTR>(new ButtonState));
    }
    ButtonState* state = StateOf(button);
    if (!state) {
        return DefWindowProcW(button, number, wParam, lParam);
    }
    switch (number) {
    case WM_NCDESTROY:
        // The slot is cleared before the delete, so a later message finds null and takes the
        // default path.
        SetWindowLongPtrW(button, 0, 0);
        delete state;
        break;
    case WM_CREATE:
        SetUp(button, *state);
        return 0;
    case WM_PAINT:
        Paint(button, *state);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_WINDOWPOSCHANGING:
        KeepPictureSize(button, *state, *reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_LBUTTONDOWN:
        // The capture brings the moves and the release here even when the pointer has left the
        // button.
        SetFocus(button);
        ::SetCapture(button);
        state->held = true;
        Push(button, *state, true);
        return 0;
    case WM_MOUSEMOVE:
        if (state->held) {
            RECT client;
            GetClientRect(button, &client);
            // The coordinates are signed: under capture a pointer left of the button may give
            // 0xFFFB, which is -5.
            const POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
            Push(button, *state, PtInRect(&client, at));
        }
        return 0;
    case WM_LBUTTONUP:
        if (state->held) {
            // Cleared before the capture is released, since the release sends WM_CAPTURECHANGED,
            // which would otherwise see a press still going on. `clicked` is read before Push
            // clears the pressed look, and is false when the pointer was let go outside.
            state->held = false;
            const bool clicked = state->pushed;
            Push(button, *state, false);
            ::ReleaseCapture();
            if (clicked) {
                Click(button);
            }
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the capture: the press ends without a click.
        if (state->held) {
            state->held = false;
            Push(button, *state, false);
        }
        return 0;
    case WM_KEYDOWN:
        // The space bar is not taken while the mouse holds the button, so one press cannot click
        // twice.
        if (wParam == VK_SPACE && !state->held) {
            state->spaceHeld = true;
            Push(button, *state, true);
            return 0;
        }
        if (wParam == VK_RETURN) { // a dialog's manager takes Enter itself before it comes here
            Click(button);
            return 0;
        }
        break;
    case WM_KEYUP:
        // Only a space pressed here clicks, and on its release; one pressed elsewhere or dropped
        // at WM_KILLFOCUS does not.
        if (wParam == VK_SPACE && state->spaceHeld) {
            state->spaceHeld = false;
            Push(button, *state, false);
            Click(button);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        // Losing the focus drops the press without a click, as the key's release will go to
        // another window.
        if (state->spaceHeld) {
            state->spaceHeld = false;
            Push(button, *state, false);
        }
        InvalidateRect(button, nullptr, FALSE);
        return 0;
    case WM_SETFOCUS:
    case WM_ENABLE:
        InvalidateRect(button, nullptr, FALSE);
        return 0;
    case WM_SETTEXT: {
        // The default procedure stores the text first; the repaint then reads it back through
        // Label.
        const LRESULT result = DefWindowProcW(button, number, wParam, lParam);
        InvalidateRect(button, nullptr, FALSE);
        return result;
    }
    // The dialog manager moves the default from button to button with the focus, and asks which
    // one is the default when Enter comes.
    case WM_GETDLGCODE:
        return DLGC_BUTTON | (state->isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE: {
        const auto style = uint32_t(GetWindowLongW(button, GWL_STYLE));
        const auto type = uint32_t(wParam) & ButtonType;
        // Only the type bits change: 0x50010000 with type 1 becomes 0x50010001.
        SetWindowLongW(button, GWL_STYLE, LONG((style & ~ButtonType) | type));
        state->isDefault = type == BS_DEFPUSHBUTTON;
        if (lParam) {
            InvalidateRect(button, nullptr, FALSE);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(button, number, wParam, lParam);
}

} // namespace

bool RegisterBorButtonClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A new size repaints the whole button, as its outline and centred label depend on it.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ButtonProcedure;
    // Room for the state's pointer. Windows zeroes it, which is what lets StateOf return null
    // before WM_NCCREATE.
    windowClass.cbWndExtra = sizeof(ButtonState*);
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = BorButtonClass;
    return RegisterClassExW(&windowClass) != 0;
}

} // namespace kronvel
