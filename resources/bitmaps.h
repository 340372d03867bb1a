#pragma once
// The pictures, by number: the buttons' faces, the logo, the banner and the icon.
#include "platform/resources.h"

#include <span>

namespace kronvel {

inline constexpr uint16_t IconBitmapId = 1800;

extern constinit const std::span<const BitmapResource> KronvelBitmaps;

} // namespace kronvel
