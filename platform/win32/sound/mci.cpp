#include "platform/mci.h"

#include "platform/directory.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/sound/wave_devices.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <string>
#include <utility>

namespace kronvel {

namespace {

// A callback field carries our window handle in its low 16 bits; the notice goes to the native
// window behind it.
::HWND NativeCallback(uint32_t callback) {
    return NativeOf(HWND(callback & 0xFFFF));
}

SystemCommand CommandOf(uint16_t command, uint32_t flags, bool hasBlock) {
    SystemCommand system;
    system.Request.Command = command;
    system.Request.Flags = flags;
    system.Request.HasBlock = hasBlock;
    for (uint32_t& length : system.Request.Lengths) {
        length = player::NoText;
    }
    return system;
}

void SetText(SystemCommand& command, int which, std::wstring text) {
    command.Request.Lengths[which] = uint32_t(text.size());
    command.Texts[which] = std::move(text);
}

uint32_t Run(uint16_t deviceId, const SystemCommand& command, ::HWND notify) {
    uint16_t opened = 0;
    return RunSystemCommand(deviceId, command, notify, opened);
}

// Where the command's notice goes, if it asks for one.
::HWND NotifyOf(uint32_t flags, uint32_t callback) {
    return (flags & MCI_NOTIFY) != 0 ? NativeCallback(callback) : nullptr;
}

uint32_t Open(uint16_t deviceId, uint32_t flags, void* params) {
    auto& open = *static_cast<MCI_OPEN_PARMS*>(params);
    SystemCommand system = CommandOf(MCI_OPEN, flags, true);
    // The element's name is found in the current directory of this moment, where the program
    // that opens it looks: the one a chime's errand may have left, where the process is not.
    SetText(system, 0, Widen(GetCurrentDirectory()));
    const char* texts[] = {open.lpstrDeviceType, open.lpstrElementName, open.lpstrAlias};
    for (int which = 0; which < 3; ++which) {
        if (texts[which] != nullptr) {
            SetText(system, which + 1, Widen(texts[which]));
        }
    }
    uint16_t opened = 0;
    const uint32_t result =
        RunSystemCommand(deviceId, system, NotifyOf(flags, open.dwCallback), opened);
    if (result == 0) {
        open.wDeviceID = opened;
    }
    return result;
}

uint32_t Set(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& set = *static_cast<MCI_SET_PARMS*>(params);
    SystemCommand system = CommandOf(MCI_SET, flags, true);
    system.Request.Values[0] = set.dwTimeFormat;
    system.Request.Values[1] = set.dwAudio;
    return Run(deviceId, system, NotifyOf(flags, set.dwCallback));
}

uint32_t Play(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& play = *static_cast<MCI_PLAY_PARMS*>(params);
    SystemCommand system = CommandOf(MCI_PLAY, flags, true);
    system.Request.Values[0] = play.dwFrom;
    system.Request.Values[1] = play.dwTo;
    return Run(deviceId, system, NotifyOf(flags, play.dwCallback));
}

template <uint16_t Command> uint32_t Generic(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& generic = *static_cast<MCI_GENERIC_PARMS*>(params);
    SystemCommand system = CommandOf(Command, flags, true);
    return Run(deviceId, system, NotifyOf(flags, generic.dwCallback));
}

// Without a block the system answers for itself, in the device's turn as any other command; an
// open without one has nowhere to name its device.
uint32_t WithoutBlock(uint16_t deviceId, uint16_t command, uint32_t flags) {
    if (command == MCI_OPEN) {
        return MCIERR_NULL_PARAMETER_BLOCK;
    }
    return Run(deviceId, CommandOf(command, flags, false), nullptr);
}

struct CommandEntry {
    uint16_t Command;
    uint32_t (*Run)(uint16_t deviceId, uint32_t flags, void* params);
};

constexpr CommandEntry Commands[] = {
    {MCI_OPEN, Open},
    {MCI_SET, Set},
    {MCI_PLAY, Play},
    {MCI_STOP, Generic<MCI_STOP>},
    {MCI_CLOSE, Generic<MCI_CLOSE>},
};

} // namespace

// Our blocks hold 16-bit identifiers and handles and UTF-8 texts; the system's are made from them
// in the wave player program.
uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags, void* params) {
    for (const CommandEntry& entry : Commands) {
        if (entry.Command == command) {
            return params == nullptr ? WithoutBlock(deviceId, command, flags)
                                     : entry.Run(deviceId, flags, params);
        }
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

} // namespace kronvel
