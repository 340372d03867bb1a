#pragma once
// Internal: the look's colours as FLTK's.
#include "platform/look.h"

#include <FL/Enumerations.H>

namespace kronvel {

inline Fl_Color FlColour(look::Colour colour) {
    return fl_rgb_color(colour.R, colour.G, colour.B);
}

} // namespace kronvel
