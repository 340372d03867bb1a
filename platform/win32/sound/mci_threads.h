#pragma once
// Internal: the multimedia system's commands for each device run on a thread of the device's
// own, one after another in the order they come. Wine's play opens the sound output, and its
// stop waits for the playing thread, each taking up to a good part of a second whatever the
// file; a file on a path that does not answer would hold the open. The bar's thread waits for a
// command's answer for no more than 40 ms, and not at all while one of the same device that it
// did not wait for still runs: such a command succeeds for it, and an open, set or play that
// fails after all is answered by the beep, as the bar itself would answer it; a play also sends
// its failure notice. A play that has not started five seconds after that is given up so.
#include "platform/win32/system/windows_api.h"

#include <cstdint>
#include <string>

namespace kronvel {

// A command in the system's terms: its parameter block, filled by the caller, and the texts
// that an open's block names; or no block at all, where the system answers for itself.
struct SystemCommand {
    SystemCommand(UINT command, DWORD flags) : Command(command), Flags(flags) {}

    UINT Command;
    DWORD Flags;
    std::wstring Type, Element, Alias;
    bool HasType = false, HasElement = false, HasAlias = false;
    bool HasBlock = true;
    ::MCI_OPEN_PARMSW Open{};
    ::MCI_SET_PARMS Set{};
    ::MCI_PLAY_PARMS Play{};
    ::MCI_GENERIC_PARMS Generic{};
};

using SystemSend = decltype(&::mciSendCommandW);

// Runs `command` for `device` (0 for an open) through `send`: its result, or 0 when it has not
// come in time. A successful open names its device in `opened`: the system's own, or, when the
// answer is late, one of ours that stands for it.
uint32_t RunSystemCommand(SystemSend send, uint16_t device, SystemCommand command,
                          uint16_t& opened);

} // namespace kronvel
