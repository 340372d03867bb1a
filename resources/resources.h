#pragma once
// Everything the program carries besides its code: the two dialog templates, the pictures of
// the buttons, the logo, the banner and the icon.
#include "platform/resources.h"

namespace kronvel {

const ResourceTable& KronvelResources();

} // namespace kronvel
