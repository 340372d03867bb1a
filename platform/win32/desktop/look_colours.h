#pragma once
// Internal: the look's colours as the system's.
#include "platform/handles.h"
#include "platform/look.h"

namespace kronvel {

constexpr COLORREF ColourRef(look::Colour colour) {
    return RGB(colour.R, colour.G, colour.B);
}

} // namespace kronvel
