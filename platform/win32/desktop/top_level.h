#pragma once
// Internal: the native class of top-level window objects, for the backend's files only.
#include "platform/window.h"

namespace kronvel {

// The native class of the window's ClassName, registered from its WindowClass at its first use:
// the class background brush, its icon (or the program's), the arrow cursor. Its window procedure
// runs the paint cycle (erase with the class background, then the object's paint step), hands
// the object the mouse in client pixels (the device's, N to a design pixel) and the close
// request, and any other message the object has a handler for; at WM_DPICHANGED the window takes
// the new scale. nullptr when the class cannot be registered.
const wchar_t* TopLevelClass(Window& window);

} // namespace kronvel
