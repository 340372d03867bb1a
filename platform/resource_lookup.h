#pragma once
// Internal: looking up the resources the program handed over with UseResources.
#include "platform/resources.h"

#include <cstdint>
#include <string_view>

namespace kronvel {

// nullptr when the program has no such template or bitmap.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const BitmapResource* FindBitmapResource(uint16_t id);
uint16_t IconBitmapId();
// The size in pixels that a bitmap's picture has; false when there is no such bitmap.
bool BitmapSize(uint16_t id, int& width, int& height);

} // namespace kronvel
