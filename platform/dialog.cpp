#include "platform/dialog.h"

#include "platform/bwcc_dialog_face.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_items.h"
#include "platform/message_box.h"
#include "platform/native_display.h"
#include "platform/native_resources.h"
#include "platform/native_window.h"

#include <FL/Fl.H>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kronvel {

struct Dialog::Native {
    Dialog& Owner;
    std::unique_ptr<BwccDialogFace> Face;
    std::vector<BuiltControl> Controls;
    int Result = 0;

    Fl_Widget* Item(int id) const {
        for (const auto& control : Controls)
            if (control.Id == id)
                return control.Widget;
        return nullptr;
    }

    // A push button, check box or radio button was clicked.
    static void Clicked(Fl_Widget* widget, void* data) {
        auto* native = static_cast<Native*>(data);
        for (const auto& control : native->Controls)
            if (control.Widget == widget)
                return native->Command(uint16_t(control.Id));
    }

    // Escape, or the window manager's close button.
    static void Closed(Fl_Widget*, void* data) { static_cast<Native*>(data)->Command(IDCANCEL); }

    void Command(uint16_t id) {
        Message command{Owner.HWindow, WM_COMMAND, id, 0};
        NativeWindows::Deliver(Owner, command);
    }

    template <typename Step> void ForEachPart(Step step) {
        auto* part = static_cast<std::byte*>(Owner.transferBuffer);
        if (!part)
            return;
        for (const auto& child : Owner.Children()) {
            if (auto* control = dynamic_cast<DialogControl*>(child.get())) {
                step(*control, part);
                part += control->TransferSize();
            }
        }
    }
};

namespace {

int ReportNotCreated(const Window* parent) {
    char text[64];
    std::snprintf(text, sizeof text, "Error code = %d. Continue?", DialogNotCreated);
    const int answer =
        MessageBox(parent ? parent->HWindow : 0, text, "Application Error", MB_YESNO | MB_ICONSTOP);
    Fl::flush();
    if (answer == IDNO)
        std::exit(DialogNotCreated);
    return IDCANCEL;
}

// Position 0, 0 leaves the place to us: centred on the parent's window, else on the screen.
void Place(BwccDialogFace& face, const DialogTemplate& dialog, const Window* parent) {
    Fl_Widget* owner = parent ? NativeWindows::Widget(parent->HWindow) : nullptr;
    const Fl_Widget* frame = owner ? owner->top_window() : nullptr;
    const int x0 = frame ? frame->x() : 0;
    const int y0 = frame ? frame->y() : 0;
    if (dialog.X != 0 || dialog.Y != 0)
        face.position(x0 + DialogUnitsToPixels(dialog.X), y0 + DialogUnitsToPixels(dialog.Y));
    else if (frame)
        face.position(x0 + (frame->w() - face.w()) / 2, y0 + (frame->h() - face.h()) / 2);
    else
        face.position((Fl::w() - face.w()) / 2, (Fl::h() - face.h()) / 2);
}

} // namespace

// A dialog is no child of its parent window: its caller owns it. OK and Cancel are commands
// like any other, so that a posted command ends the run too.
Dialog::Dialog(Window* parent, std::string_view resourceName)
    : Window(nullptr, ""), ResourceName(resourceName) {
    Parent = parent;
    OnCommand(IDOK, [this](Message&) {
        if (!native || !CanClose())
            return;
        native->ForEachPart(
            [](DialogControl& control, std::byte* part) { control.StorePart(part); });
        native->Result = IDOK;
    });
    OnCommand(IDCANCEL, [this](Message&) {
        if (native)
            native->Result = IDCANCEL;
    });
}

Dialog::~Dialog() = default;

int Dialog::Execute() {
    const DialogTemplate* dialog = FindDialogTemplate(ResourceName);
    if (!dialog || !OpenDisplay())
        return ReportNotCreated(Parent);

    native.reset(new Native{*this, nullptr, {}, 0});
    native->Face = std::make_unique<BwccDialogFace>(DialogUnitsToPixels(dialog->W),
                                                    DialogUnitsToPixels(dialog->H),
                                                    std::string(dialog->Caption).c_str());
    auto controls = BuildControls(dialog->Controls, Native::Clicked, native.get());
    native->Face->end();
    if (!controls) {
        native.reset();
        return ReportNotCreated(Parent);
    }
    native->Controls = std::move(*controls);
    native->Face->callback(Native::Closed, native.get());
    native->Face->OnEnter = [this] { native->Command(IDOK); };

    for (const auto& child : Children())
        if (auto* control = dynamic_cast<DialogControl*>(child.get()))
            control->SetUp();
    native->ForEachPart([](DialogControl& control, std::byte* part) { control.LoadPart(part); });

    Place(*native->Face, *dialog, Parent);
    native->Face->set_modal();
    native->Face->show();
    while (!native->Result)
        if (!PumpMessages(1.0))
            native->Result = IDCANCEL;
    const int result = native->Result;
    native.reset();
    // Gone from the screen now, not at the next wait: the caller may work on before that.
    Fl::flush();
    return result;
}

Fl_Widget* DialogItem(HWND dialog, int id) {
    auto* running = dynamic_cast<Dialog*>(WindowFromHandle(dialog));
    if (!running || !running->NativeSide())
        return nullptr;
    return running->NativeSide()->Item(id);
}

} // namespace kronvel
