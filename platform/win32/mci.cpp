#include "platform/mci.h"

#include "platform/win32/text.h"
#include "platform/win32/window.h"
#include "platform/win32/windows_api.h"

#include <string>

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

const wchar_t* TextOrNull(const char* text, const std::wstring& wide) {
    return text == nullptr ? nullptr : wide.c_str();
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

uint32_t Send(uint16_t deviceId, uint16_t command, uint32_t flags, void* params) {
    return TheMultimedia().SendCommand(deviceId, command, flags,
                                       reinterpret_cast<DWORD_PTR>(params));
}

uint32_t Open(uint16_t deviceId, uint32_t flags, void* params) {
    auto& open = *static_cast<MCI_OPEN_PARMS*>(params);
    const std::wstring type = WideOf(open.lpstrDeviceType);
    const std::wstring element = WideOf(open.lpstrElementName);
    const std::wstring alias = WideOf(open.lpstrAlias);
    ::MCI_OPEN_PARMSW system{};
    system.dwCallback = NativeCallback(open.dwCallback);
    system.lpstrDeviceType = TextOrNull(open.lpstrDeviceType, type);
    system.lpstrElementName = TextOrNull(open.lpstrElementName, element);
    system.lpstrAlias = TextOrNull(open.lpstrAlias, alias);
    const uint32_t result = Send(deviceId, MCI_OPEN, flags, &system);
    if (result == 0) {
        open.wDeviceID = uint16_t(system.wDeviceID);
    }
    return result;
}

uint32_t Set(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& set = *static_cast<MCI_SET_PARMS*>(params);
    ::MCI_SET_PARMS system{NativeCallback(set.dwCallback), set.dwTimeFormat, set.dwAudio};
    return Send(deviceId, MCI_SET, flags, &system);
}

uint32_t Play(uint16_t deviceId, uint32_t flags, void* params) {
    // Wine starts a play on a thread of its own and tells of a missing output only by a
    // notification afterwards; the player beeps for a play that fails, so it fails here.
    if (TheMultimedia().OutputDevices() == 0) {
        return MCIERR_HARDWARE;
    }
    const auto& play = *static_cast<MCI_PLAY_PARMS*>(params);
    ::MCI_PLAY_PARMS system{NativeCallback(play.dwCallback), play.dwFrom, play.dwTo};
    return Send(deviceId, MCI_PLAY, flags, &system);
}

template <uint16_t Command> uint32_t Generic(uint16_t deviceId, uint32_t flags, void* params) {
    const auto& generic = *static_cast<MCI_GENERIC_PARMS*>(params);
    ::MCI_GENERIC_PARMS system{NativeCallback(generic.dwCallback)};
    return Send(deviceId, Command, flags, &system);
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
// from them and back. Without a block the system answers for itself.
uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags, void* params) {
    if (!MultimediaLoaded()) {
        return MCIERR_HARDWARE;
    }
    for (const CommandEntry& entry : Commands) {
        if (entry.Command == command) {
            return params == nullptr ? Send(deviceId, command, flags, nullptr)
                                     : entry.Run(deviceId, flags, params);
        }
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

} // namespace kronvel
