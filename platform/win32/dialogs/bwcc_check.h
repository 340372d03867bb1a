#pragma once
// Internal: the "BorCheck" check box, a square of our own drawing with its text to the right; a
// click or the space bar flips it.
namespace kronvel::bwcc {

bool RegisterBorCheck();

} // namespace kronvel::bwcc
