#include "platform/mci.h"

#include "platform/messages.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/sound/mci_threads.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <string>
#include <utility>

namespace kronvel {

namespace {

// A callback field carries our window handle in its low 16 bits; the system notifies the native
// window behind it.
DWORD_PTR NativeCallback(uint32_t callback) {
    return reinterpret_cast<DWORD_PTR>(NativeOf(HWND(callback & 0xFFFF)));
}

std::wstring WideOf(const char* text) {
    return text == nullptr ? std::wstring() : Widen(text);
}

// The multimedia system is loaded at the first chime, not at the start: it brings the COM
// libraries with it, which would make every start slower and the bar larger all day.
struct Multimedia {
    decltype(&::mciSendCommandW) SendCommand = nullptr;
    decltype(&::waveOutGetNumDevs) OutputDevices = nullptr;
};

template <typename Function> Function Entry(HMODULE library, const char* name) {
    // Through the one function type that converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

const Multimedia& TheMultimedia() {
    static const Multimedia multimedia = [] {
        Multimedia loaded;
        if (HMODULE library = LoadLibraryW(L"winmm.dll")) {
            loaded.SendCommand = Entry<decltype(loaded.SendCommand)>(library, "mciSendCommandW");
            loaded.OutputDevices =
                Entry<decltype(loaded.OutputDevices)>(library, "waveOutGetNumDevs");
        }
        return loaded;
    }();
    return multimedia;
}

bool MultimediaLoaded() {
    return TheMultimedia().SendCommand != nullptr && TheMultimedia().OutputDevices != nullptr;
}

uint32_t Run(uint16_t deviceId, SystemCommand command) {
    uint16_t opened = 0;
    return RunSystemCommand(TheMultimedia().SendCommand, deviceId, std::move(command), opened);
}

uint32_t Open(uint16_t deviceId, uint32_t flags, void* params) {
    auto& open = *static_cast<MCI_OPEN_PARMS*>(params);
    SystemCommand system{MCI_OPEN, flags};
    system.Type = WideOf(open.lpstrDeviceType);
    system.Element = WideOf(open.lpstrElementName);
    system.Alias = WideOf(open.lpstrAlias);
    system.HasType = open.lpstrDeviceType != nullptr;
    system.HasElement = open.lpstrElementName != nullptr;
    system.HasAlias = open.lpstrAlias != nullptr;
    // The system names a device by its file unless told otherwise, and refuses a second device
    // of that name: the file could not open again while its last device still closes, which it
    // now does apart from the caller. Each device gets a name of its own.
    if (!system.HasAlias) {
        static unsigned opens = 0;
        system.Alias = L"kronvel-wave-" + std::to_wstring(++opens);
        system.HasAlias = true;
        system.Flags |= MCI_OPEN_ALIAS;
    }
    system.Open.dwCallback = NativeCallback(open.dwCallback);
    uint16_t opened = 0;
    const uint32_t result =
        RunSystemCommand(TheMultimedia().SendCommand, deviceId, std::move(system), opened);
    if (result == 0) {
        open.wDeviceID = opened;
    }
    return result;
}

uint32_t Set(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& set = *static_cast<MCI_SET_PARMS*>(params);
    SystemCommand system{MCI_SET, flags};
    system.Set = {NativeCallback(set.dwCallback), set.dwTimeFormat, set.dwAudio};
    return Run(deviceId, std::move(system));
}

DWORD_PTR Status(MCIDEVICEID device, DWORD item) {
    ::MCI_STATUS_PARMS status{};
    status.dwItem = item;
    if (TheMultimedia().SendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                                    reinterpret_cast<DWORD_PTR>(&status)) != 0) {
        return 0;
    }
    return status.dwReturn;
}

// Wine starts a play on a thread of its own and tells of a missing output only by a notification
// afterwards; the player beeps for a play that fails, so it fails here. The first look for an
// output loads the system's sound drivers, which takes a good part of a second: it is the play's,
// on the device's own thread.
//
// A play without a start goes on from where the last one got to, which Wine counts by what it has
// handed to the output: on a busy machine a short sound's last piece is handed over at once, so a
// play again starts at the end. Wine takes a play of nothing and never notifies it; the system
// notifies it at once. The play before is stopped first, as a new play stops it anyway, so that
// where it got to stands still while it is read.
MCIERROR WINAPI PlayWhereThereIsOutput(MCIDEVICEID device, UINT command, DWORD_PTR flags,
                                       DWORD_PTR block) {
    if (TheMultimedia().OutputDevices() == 0) {
        return MCIERR_HARDWARE;
    }
    bool nothingToPlay = false;
    if (block != 0 && (flags & MCI_NOTIFY) != 0) {
        ::MCI_GENERIC_PARMS stop{};
        TheMultimedia().SendCommand(device, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&stop));
        const auto& play = *reinterpret_cast<const ::MCI_PLAY_PARMS*>(block);
        const DWORD_PTR from =
            (flags & MCI_FROM) != 0 ? play.dwFrom : Status(device, MCI_STATUS_POSITION);
        const DWORD_PTR to = (flags & MCI_TO) != 0 ? play.dwTo : Status(device, MCI_STATUS_LENGTH);
        nothingToPlay = from == to;
    }
    const MCIERROR result = TheMultimedia().SendCommand(device, command, flags, block);
    if (result == 0 && nothingToPlay) {
        const auto& play = *reinterpret_cast<const ::MCI_PLAY_PARMS*>(block);
        PostMessageW(reinterpret_cast<::HWND>(play.dwCallback), MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL,
                     MAKELONG(device, 0));
    }
    return result;
}

uint32_t Play(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& play = *static_cast<MCI_PLAY_PARMS*>(params);
    SystemCommand system{MCI_PLAY, flags};
    system.Play = {NativeCallback(play.dwCallback), play.dwFrom, play.dwTo};
    uint16_t opened = 0;
    return RunSystemCommand(PlayWhereThereIsOutput, deviceId, std::move(system), opened);
}

template <uint16_t Command> uint32_t Generic(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& generic = *static_cast<MCI_GENERIC_PARMS*>(params);
    SystemCommand system{Command, flags};
    system.Generic = {NativeCallback(generic.dwCallback)};
    return Run(deviceId, std::move(system));
}

// Without a block the system answers for itself, in the device's turn as any other command; an
// open without one has nowhere to name its device.
uint32_t WithoutBlock(uint16_t deviceId, uint16_t command, uint32_t flags) {
    if (command == MCI_OPEN) {
        return MCIERR_NULL_PARAMETER_BLOCK;
    }
    SystemCommand system{command, flags};
    system.HasBlock = false;
    uint16_t opened = 0;
    return RunSystemCommand(command == MCI_PLAY ? PlayWhereThereIsOutput
                                                : TheMultimedia().SendCommand,
                            deviceId, std::move(system), opened);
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

// Our blocks hold 16-bit identifiers and handles and UTF-8 texts; the system's are translated
// from them and back.
uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags, void* params) {
    if (!MultimediaLoaded()) {
        return MCIERR_HARDWARE;
    }
    for (const CommandEntry& entry : Commands) {
        if (entry.Command == command) {
            return params == nullptr ? WithoutBlock(deviceId, command, flags)
                                     : entry.Run(deviceId, flags, params);
        }
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

} // namespace kronvel
