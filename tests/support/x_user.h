#pragma once
// The user at an X display, for every test that meets our windows there: the user's hands
// through the X test extension (xdotool), as real input arrives, and the user's eyes through a
// connection of the test's own to the X server: what the screen shows, what a window says of
// itself, and the window manager's requests.
#include "tests/support/picture.h"
#include "tests/support/wait_until.h"

#include <optional>
#include <string>
#include <vector>

namespace kronvel::test {

// An X window, by its id as xdotool prints it ("12582919"); empty for none.
using XWindow = std::string;

struct Geometry {
    int X = 0, Y = 0, W = 0, H = 0;
};

// xdotool with these arguments, for `seconds` at most; its standard output, or nothing when it
// failed. For steps whose timing matters, several in one run.
std::optional<std::string> Xdotool(const std::string& arguments, double seconds = Patience);

// Windows, by their name exactly.
// The visible window of that name, once there is one; empty when none comes.
XWindow WaitForWindow(const std::string& name, double seconds = Patience);
// The same, shown or not: Wine leaves the X window of a window wholly off the screen unmapped.
XWindow WaitForAnyWindow(const std::string& name, double seconds = Patience);
std::vector<XWindow> VisibleWindows(const std::string& name);
bool WindowVisible(const std::string& name);
bool WaitForWindowGone(const std::string& name, double seconds = Patience);
// Its place on the screen and its size; all zero when the window is not there.
Geometry WindowGeometry(const XWindow& window);

// What a window says of itself: a property's bytes, its 32-bit items, or the names of the atoms
// it lists; empty when the window has none.
std::string Property(const XWindow& window, const char* name);
std::vector<long> PropertyWords(const XWindow& window, const char* name);
std::vector<std::string> PropertyAtoms(const XWindow& window, const char* name);

// The pointer, in screen pixels; these three fail the test by an exception when X is not there.
void MovePointer(int x, int y);
void PressLeft(int x, int y);
void ReleaseLeft(int x, int y);
// A click comes after the pointer moved onto its point, as a hand's does.
void ClickAt(int screenX, int screenY);
void ClickInWindow(const XWindow& window, int x, int y, int clicks = 1);
// The left button pressed at one screen point and moved in a few steps to another, still held.
void PressAndMove(int fromX, int fromY, int toX, int toY);
void ReleaseButton();

// The keyboard. Keys by xdotool's names, one press each: "Tab space", "End shift+Home".
// Given to the window once it has taken it; false when it did not.
bool Focus(const XWindow& window);
// Where the keyboard is now.
bool Press(const std::string& keys);
bool Type(const std::string& text);
// At a hand's pace, 150 ms a key.
bool TypeByHand(const std::string& text);
// Given to the window first.
void PressKeys(const XWindow& window, const std::string& keys);
void TypeText(const XWindow& window, const std::string& text);
void TypeByHand(const XWindow& window, const std::string& text);

// The window manager's part. WM_DELETE_WINDOW, as a window manager asks a window to close.
void SendCloseRequest(const XWindow& window);
// The window manager asked to close the window (_NET_CLOSE_WINDOW), as a pager or task bar does.
void AskWindowManagerToClose(const XWindow& window);
void Minimize(const XWindow& window);

// The screen's pixels in the rectangle, as they show now; what lies off the screen is left out.
// Fails the test by an exception when X is not there.
Picture ReadScreen(const Geometry& area);
Picture ReadScreen(int x, int y, int w, int h);
Rgb ScreenAt(int x, int y);

} // namespace kronvel::test
