#pragma once
// Internal: looking up the resources the program handed over with UseResources.
#include "platform/resources.h"

#include <FL/Fl_Pixmap.H>

#include <cstdint>
#include <string_view>

namespace kronvel {

// nullptr when the program has no such template.
const DialogTemplate* FindDialogTemplate(std::string_view name);
// The bitmap as an image made once and kept for the run; nullptr when there is none.
Fl_Pixmap* FindBitmap(uint16_t id);
uint16_t IconBitmapId();

} // namespace kronvel
