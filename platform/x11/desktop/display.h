#pragma once
// Internal: the one connection to the X server, opened on first need.
namespace kronvel {

// Opens the display for FLTK once; false (and false ever after) when there is none.
bool OpenDisplay();

} // namespace kronvel
