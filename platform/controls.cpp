#include "platform/controls.h"

#include "platform/native_bor_button.h"
#include "platform/native_resources.h"
#include "platform/native_window.h"
#include "platform/styles.h"

#include <cstdint>

namespace kronvel {
namespace {

inline constexpr uint16_t BN_CLICKED = 0;

// The parent hears of the click as WM_COMMAND with the button's identifier.
void OnClick(Fl_Widget*, void* data) {
    const HWND handle = HWND(reinterpret_cast<uintptr_t>(data));
    Window* button = NativeWindows::Find(handle);
    if (!button || !button->Parent) {
        return;
    }
    Message command{button->Parent->HWindow, WM_COMMAND, button->Attr.Id,
                    MakeLong(handle, BN_CLICKED)};
    NativeWindows::Deliver(*button->Parent, command);
}

} // namespace

Button::Button(Window* parent, uint16_t id, std::string_view title, int x, int y, int w, int h,
               bool isDefault)
    : Window(parent, title) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP |
                 (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    Attr.X = int16_t(x);
    Attr.Y = int16_t(y);
    Attr.W = int16_t(w);
    Attr.H = int16_t(h);
    Attr.Id = id;
    Fl_Pixmap* normal = FindBitmap(uint16_t(id + 1000));
    if (normal) {
        Attr.W = int16_t(normal->w());
        Attr.H = int16_t(normal->h());
    }
    NativeWindows::SetMaker(*this, [isDefault, normal, id](Window& window) -> Fl_Widget* {
        auto* button = new BorButton(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H,
                                     window.Attr.Title.c_str());
        button->SetDefault(isDefault);
        button->SetPictures(normal, FindBitmap(uint16_t(id + 3000)),
                            FindBitmap(uint16_t(id + 5000)));
        button->callback(OnClick, reinterpret_cast<void*>(uintptr_t(window.HWindow)));
        return button;
    });
}

} // namespace kronvel
