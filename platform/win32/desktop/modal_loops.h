#pragma once
// Internal: the end of the system's own modal loops, a message box's and File Open's, when the
// main window closes.
namespace kronvel {

void EndSystemModalLoops();

} // namespace kronvel
