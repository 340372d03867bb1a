#pragma once
// Internal: turns the control table of a dialog template into widgets of our look.
#include "platform/look.h"
#include "platform/resources.h"

#include <FL/Fl_Widget.H>

#include <optional>
#include <span>
#include <vector>

namespace kronvel {

// The look's dialog unit.
constexpr int DialogUnitsToPixels(int units) {
    return units * look::PixelsPerDialogUnit;
}

struct BuiltControl {
    int16_t Id;
    Fl_Widget* Widget;
};

// Makes the controls in resource order inside the group that is current, so that Tab visits the
// tab stops in that order. Push buttons, check boxes and radio buttons call `clicked` with
// `data`. Nothing when a control's class is unknown: then the dialog cannot be created, and the
// caller releases what was made with the group.
std::optional<std::vector<BuiltControl>> BuildControls(std::span<const ControlTemplate> controls,
                                                       Fl_Callback* clicked, void* data);

} // namespace kronvel
