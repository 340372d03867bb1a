#pragma once
// Internal: the wave devices. Each is the multimedia system's in a run of the wave player program
// of its own (player_process.h), so that the system's sound libraries never stay in the bar. The
// program takes the device's commands one after another and posts each answer, and the system's
// notices, to a hidden window of this half; the bar keeps no thread for them, as under Wine each
// thread that a process has run leaves about a megabyte of it behind.
//
// The program takes a good part of a second to start, Wine's play opens the sound output and its
// stop waits for the playing thread, and a file on a path that does not answer would hold the
// open. So the bar waits for a command's answer for no more than 40 ms, and not at all while one
// of the same device that it did not wait for is still unanswered: such a command succeeds for
// it, and an open, set or play that fails after all is answered by the beep, as the bar itself
// would answer it; a play also sends its failure notice. A play that has not been answered five
// seconds after that is given up so, and its program ended. A closed device's program that has
// not ended five seconds later is ended. Used from the user-interface thread only.
#include "platform/win32/sound/player_process.h"

#include <cstdint>

namespace kronvel {

// Runs `command` for `device` (0 for an open); its notice, if it asks for one, goes to `notify`.
// Its result, or 0 when it has not come in time. A successful open names its device in `opened`.
uint32_t RunSystemCommand(uint16_t device, const SystemCommand& command, ::HWND notify,
                          uint16_t& opened);

// How long the bar waits for an answer, for a process that tests what the devices answer rather
// than how soon.
void UseLongestWait(DWORD milliseconds);

} // namespace kronvel
