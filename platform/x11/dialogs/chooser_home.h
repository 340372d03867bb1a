#pragma once
// Internal: the file chooser made while HOME named the toolkit's home (ToolkitHome) took that
// one for the user's: its Favorites menu lists the user's own home again.
#include "platform/x11/desktop/toolkit_home.h"

#include <FL/Fl_Window.H>

namespace kronvel {

void ListUsersHome(Fl_Window& chooser, const ToolkitHome& home);

} // namespace kronvel
