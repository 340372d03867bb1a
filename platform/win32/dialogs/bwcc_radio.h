#pragma once
// Internal: the "BorRadio" radio button, a diamond of our own drawing with its text to the right.
// Choosing one with a click or the space bar clears the other radio buttons of its group (the
// run of controls from one with WS_GROUP to the next); BM_SETCHECK from code touches no other,
// so any combination can be shown.
namespace kronvel::bwcc {

bool RegisterBorRadio();

} // namespace kronvel::bwcc
