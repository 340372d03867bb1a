/*
 * Builds a dialog's widgets from its control table. For each entry BuildControls finds the class
 * in Classes, works out a Place in pixels and hands it to that class's maker, which allocates the
 * widget. FLTK adds the new widget to the current group, which owns it from then on. The returned
 * list only pairs identifiers with those widgets.
 */
#include "platform/x11/dialogs/dialog_builder.h"

#include "platform/dialog.h"
#include "platform/styles.h"
#include "platform/x11/desktop/bitmaps.h"
#include "platform/x11/desktop/bor_button.h"
#include "platform/x11/dialogs/bwcc_check.h"
#include "platform/x11/dialogs/bwcc_radio.h"
#include "platform/x11/dialogs/bwcc_shade.h"
#include "platform/x11/dialogs/dialog_edit.h"
#include "platform/x11/dialogs/dialog_push_button.h"
#include "platform/x11/dialogs/dialog_static.h"

#include <string>

namespace kronvel {

namespace {

// What a maker gets to work with. It lasts for one round of the loop in BuildControls, so a widget
// must copy Text rather than keep its pointer.
struct Place {
    int16_t Id;
    int X, Y, W, H;
    std::string Text;
    uint32_t Style;
    int Group;
};

using Maker = Fl_Widget* (*)(const Place&);

Fl_Widget* MakeBorCheck(const Place& p) {
    return new BwccCheck(p.X, p.Y, p.W, p.H, p.Text.c_str());
}

Fl_Widget* MakeBorRadio(const Place& p) {
    return new BwccRadio(p.X, p.Y, p.W, p.H, p.Text.c_str(), p.Group);
}

Fl_Widget* MakeBorShade(const Place& p) {
    // The low four bits hold the kind and the rest are flags. Whatever is neither divider becomes
    // a group box.
    const auto kind = (p.Style & 0xF) == BSS_HDIP   ? BwccShade::Kind::HorizontalDivider
                      : (p.Style & 0xF) == BSS_VDIP ? BwccShade::Kind::VerticalDivider
                                                    : BwccShade::Kind::GroupBox;
    return new BwccShade(p.X, p.Y, p.W, p.H, p.Text.c_str(), kind);
}

Fl_Widget* MakeEdit(const Place& p) {
    return new DialogEdit(p.X, p.Y, p.W, p.H);
}

Fl_Widget* MakeStatic(const Place& p) {
    return new DialogStatic(p.X, p.Y, p.W, p.H, p.Text.c_str(), (p.Style & 0xF) == SS_CENTER);
}

// Like the look it follows, a "BorBtn" of the standard OK or Cancel identifier wears that word,
// whatever its text. A bitmap button shows the pictures numbered by its identifier.
Fl_Widget* MakeBorButton(const Place& p) {
    const char* text = p.Id == IDOK ? "OK" : p.Id == IDCANCEL ? "Cancel" : p.Text.c_str();
    auto* button = new BorButton(p.X, p.Y, p.W, p.H, text);
    button->SetDefault((p.Style & 0xF) == BS_DEFPUSHBUTTON);
    // Identifier 5, for example, takes bitmaps 1005, 3005 and 5005.
    if (p.Style & BBS_BITMAP)
        button->SetPictures(FindBitmap(uint16_t(p.Id + 1000)), FindBitmap(uint16_t(p.Id + 3000)),
                            FindBitmap(uint16_t(p.Id + 5000)));
    return button;
}

Fl_Widget* MakePushButton(const Place& p) {
    return new DialogPushButton(p.X, p.Y, p.W, p.H, p.Text.c_str(),
                                (p.Style & 0xF) == BS_DEFPUSHBUTTON);
}

struct ControlClass {
    std::string_view Name;
    Maker Make;
    bool Clickable;
};

// Names match exactly, case included. A class without a row here makes BuildControls fail for the
// whole dialog.
constexpr ControlClass Classes[] = {
    {"BorBtn", MakeBorButton, true},  {"BorCheck", MakeBorCheck, true},
    {"BorRadio", MakeBorRadio, true}, {"BorShade", MakeBorShade, false},
    {"Edit", MakeEdit, false},        {"Static", MakeStatic, false},
    {"Button", MakePushButton, true},
};

const ControlClass* FindClass(std::string_view name) {
    for (const auto& c : Classes)
        if (c.Name == name)
            return &c;
    return nullptr;
}

} // namespace

std::optional<std::vector<BuiltControl>> BuildControls(std::span<const ControlTemplate> controls,
                                                       Fl_Callback* clicked, void* data) {
    std::vector<BuiltControl> built;
    // Controls ahead of the first WS_GROUP share group 0.
    int group = 0;
    for (const auto& control : controls) {
        const ControlClass* kind = FindClass(control.Class);
        if (!kind)
            return std::nullopt;
        // Counted before the Place is made, so the control with the flag opens the new group:
        // flags set, clear, set give 1, 1, 2.
        if (control.Style & WS_GROUP)
            ++group;
        const Place place{control.Id,
                          DialogUnitsToPixels(control.X),
                          DialogUnitsToPixels(control.Y),
                          DialogUnitsToPixels(control.W),
                          DialogUnitsToPixels(control.H),
                          std::string(control.Text),
                          control.Style,
                          group};
        Fl_Widget* widget = kind->Make(place);
        // Set or cleared for each control, so that the template decides about the tab stop and not
        // the widget's own default.
        if (control.Style & WS_TABSTOP)
            widget->set_visible_focus();
        else
            widget->clear_visible_focus();
        if (kind->Clickable)
            widget->callback(clicked, data);
        built.push_back({control.Id, widget});
    }
    return built;
}

} // namespace kronvel
