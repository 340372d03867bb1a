#include "platform/mci.h"

#include "platform/directory.h"
#include "platform/x11/sound/wave_device.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

namespace kronvel {

namespace {

// The wave device is the one device there is; it takes names ending in ".wav", any case.
bool IsWaveName(const std::string& name) {
    std::string extension = std::filesystem::path(name).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".wav";
}

uint32_t Open(uint16_t, uint32_t flags, void* params) {
    auto* open = static_cast<MCI_OPEN_PARMS*>(params);
    if (open == nullptr) {
        return MCIERR_NULL_PARAMETER_BLOCK;
    }
    if ((flags & MCI_OPEN_ELEMENT) == 0 || open->lpstrElementName == nullptr) {
        return MCIERR_MISSING_PARAMETER;
    }
    std::string name = open->lpstrElementName;
    if (!IsWaveName(name)) {
        return MCIERR_EXTENSION_NOT_FOUND;
    }
    // The player reads the file's header and decodes its first and last pieces before it
    // answers, so that a file that cannot be played fails the open, or the play where the
    // answer comes late; the bar touches no file itself, so that a file on a path that does not
    // answer cannot hold it.
    std::string file = name.starts_with('/') ? name : GetCurrentDirectory() + "/" + name;
    uint32_t error = 0;
    std::unique_ptr<PlayerProcess> player = PlayerProcess::ForWave(file, error);
    if (!player) {
        return error;
    }
    open->wDeviceID = AddWaveDevice(std::move(file), std::move(player));
    return 0;
}

uint32_t Set(uint16_t deviceId, uint32_t flags, void* params) {
    auto* set = static_cast<MCI_SET_PARMS*>(params);
    if (FindWaveDevice(deviceId) == nullptr) {
        return MCIERR_INVALID_DEVICE_ID;
    }
    if (set == nullptr) {
        return MCIERR_NULL_PARAMETER_BLOCK;
    }
    if ((flags & MCI_SET_TIME_FORMAT) == 0) {
        return MCIERR_MISSING_PARAMETER;
    }
    // No position is ever given, so the format is checked and nothing more.
    switch (set->dwTimeFormat) {
    case MCI_FORMAT_MILLISECONDS:
    case MCI_FORMAT_BYTES:
    case MCI_FORMAT_SAMPLES:
        return 0;
    default:
        return MCIERR_BAD_TIME_FORMAT;
    }
}

uint32_t Play(uint16_t deviceId, uint32_t flags, void* params) {
    WaveDevice* device = FindWaveDevice(deviceId);
    if (device == nullptr) {
        return MCIERR_INVALID_DEVICE_ID;
    }
    HWND window = 0;
    if (flags & MCI_NOTIFY) {
        auto* play = static_cast<MCI_PLAY_PARMS*>(params);
        if (play == nullptr) {
            return MCIERR_NULL_PARAMETER_BLOCK;
        }
        window = HWND(play->dwCallback & 0xFFFF);
    }
    return device->Play(window);
}

uint32_t Stop(uint16_t deviceId, uint32_t, void*) {
    WaveDevice* device = FindWaveDevice(deviceId);
    if (device == nullptr) {
        return MCIERR_INVALID_DEVICE_ID;
    }
    device->Stop(MCI_NOTIFY_ABORTED);
    return 0;
}

uint32_t Close(uint16_t deviceId, uint32_t flags, void* params) {
    uint32_t result = Stop(deviceId, flags, params);
    if (result == 0) {
        RemoveWaveDevice(deviceId);
    }
    return result;
}

struct CommandEntry {
    uint16_t Command;
    uint32_t (*Run)(uint16_t deviceId, uint32_t flags, void* params);
};

constexpr CommandEntry Commands[] = {
    {MCI_OPEN, Open}, {MCI_SET, Set}, {MCI_PLAY, Play}, {MCI_STOP, Stop}, {MCI_CLOSE, Close},
};

} // namespace

uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags, void* params) {
    for (const CommandEntry& entry : Commands) {
        if (entry.Command == command) {
            return entry.Run(deviceId, flags, params);
        }
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

} // namespace kronvel
