#include "sound/chime_player.h"

#include "core/wave_path.h"

#include <algorithm>
#include <string_view>

namespace kronvel {

uint16_t WaveDeviceId = 0;

namespace {

WaveServices& PlatformServices() {
    static WaveServices services;
    return services;
}

template <std::size_t N> std::string_view TextOf(const char (&field)[N]) {
    return std::string_view(field, std::find(field, field + N, '\0') - field);
}

} // namespace

ChimePlayer::ChimePlayer() : Services(PlatformServices()) {}

ChimePlayer::ChimePlayer(WaveServices& services) : Services(services) {}

void ChimePlayer::PlayWave(const Settings& settings, HWND notifyWindow) {
    // A chime still playing is closed first; its device would be out of reach otherwise.
    CloseWave();

    const PathStyle style = SystemPathStyle();
    const PathParts parts = SplitPath(TextOf(settings.WavePath), style);
    // A root stays itself: taking its one character away would leave the directory where it was.
    Services.ChangeDirectory(DirectoryToEnter(parts.Directory, style));

    if (settings.RandomizeWaves != 1) {
        WaveFileName = parts.Name + parts.Extension;
    } else {
        if (!WaveSearchStarted || parts.Directory != ListingDirectory) {
            Services.FindFirstEntry("*.wav", FA_ALL, WaveSearch);
            WaveSearchStarted = true;
            ListingDirectory = parts.Directory;
        } else if (Services.FindNextEntry(WaveSearch) != 0) {
            Services.FindFirstEntry("*.wav", FA_ALL, WaveSearch);
        }
        WaveFileName = WaveSearch.Name;
    }

    OpenParams = {.dwCallback = 0,
                  .wDeviceID = 0,
                  .wReserved0 = 0,
                  .lpstrDeviceType = nullptr,
                  .lpstrElementName = WaveFileName.c_str(),
                  .lpstrAlias = nullptr};
    if (Services.mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &OpenParams) != 0) {
        Services.MessageBeep(0);
        return;
    }
    WaveDeviceId = OpenParams.wDeviceID;

    SetParams.dwCallback = 0;
    SetParams.dwTimeFormat = MCI_FORMAT_SAMPLES;
    if (Services.mciSendCommand(WaveDeviceId, MCI_SET, MCI_SET_TIME_FORMAT, &SetParams) != 0) {
        Services.MessageBeep(0);
        CloseWave();
        return;
    }

    PlayParams = {.dwCallback = MakeLong(notifyWindow, 0), .dwFrom = 0, .dwTo = 0};
    if (Services.mciSendCommand(WaveDeviceId, MCI_PLAY, MCI_NOTIFY, &PlayParams) != 0) {
        Services.MessageBeep(0);
        CloseWave();
    }
}

void ChimePlayer::CloseWave() {
    if (WaveDeviceId == 0)
        return;
    GenericParams.dwCallback = 0;
    Services.mciSendCommand(WaveDeviceId, MCI_STOP, MCI_WAIT, &GenericParams);
    Services.mciSendCommand(WaveDeviceId, MCI_CLOSE, MCI_WAIT, &GenericParams);
    WaveDeviceId = 0;
}

// A late notification of a device closed already must not cut the chime playing now. An aborted
// or superseded play is always one that CloseWave stopped, and the multimedia system may give
// the closed device's identifier to the next device it opens, so only the end or the failure of
// a play closes the device the notice names.
void ChimePlayer::OnNotify(const Message& message) {
    const uint16_t code = message.WParam;
    if (code == MCI_NOTIFY_ABORTED || code == MCI_NOTIFY_SUPERSEDED)
        return;
    if (uint16_t(message.LParam & 0xFFFF) == WaveDeviceId)
        CloseWave();
}

} // namespace kronvel
