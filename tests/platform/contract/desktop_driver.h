#pragma once
// What the desktop tests of every backend do as a user does, each backend's test support its
// own way: read what the screen shows, move the pointer, press and release the left button.
#include "tests/support/picture.h"

namespace kronvel::test {

// What the screen shows in the rectangle, and at one pixel.
Picture ReadScreen(int x, int y, int w, int h);
Rgb ScreenAt(int x, int y);

// The pointer to (x, y) in screen pixels, and the left button pressed or released there.
void MovePointer(int x, int y);
void PressLeft(int x, int y);
void ReleaseLeft(int x, int y);

} // namespace kronvel::test
