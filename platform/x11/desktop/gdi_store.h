#pragma once
// Internal: what the drawing layer offers the window's paint cycle.
#include "platform/handles.h"
#include "platform/x11/desktop/surface.h"

namespace kronvel {

// Fills the whole store with the brush; a hollow or unknown brush leaves it as it is.
void FillStore(Surface& store, HBRUSH brush);

} // namespace kronvel
