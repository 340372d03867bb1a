#include "sound/chime_player.h"

#include <algorithm>
#include <string_view>

namespace kronvel {

uint16_t WaveDeviceId = 0;

namespace {

WaveServices& PlatformServices() {
    static PlatformWaveServices services;
    return services;
}

template <std::size_t N> std::string_view TextOf(const char (&field)[N]) {
    return std::string_view(field, std::find(field, field + N, '\0') - field);
}

} // namespace

ChimePlayer::ChimePlayer() : Services(PlatformServices()) {}

ChimePlayer::ChimePlayer(WaveServices& services) : Services(services) {}

ChimePlayer::~ChimePlayer() {
    StopWaiting();
}

// Entering the directory and the listing step are one errand; the listing's restart, where the
// step reports no further entry, a second one in the directory that the first left current.
void ChimePlayer::PlayWave(const Settings& settings, HWND notifyWindow) {
    // A chime still playing is closed first; its device would be out of reach otherwise. One
    // still waiting for its folder gives way.
    CloseWave();
    StopWaiting();

    const PathStyle style = SystemPathStyle();
    Due = {.Parts = SplitPath(TextOf(settings.WavePath), style),
           .Randomize = settings.RandomizeWaves == 1,
           .Window = notifyWindow,
           .Deadline = ErrandClock::now() + FolderPatience};
    Errand errand;
    // A root stays itself: taking its one character away would leave the directory where it was.
    errand.Calls.push_back(
        {ErrandCall::ChangeDirectory, DirectoryToEnter(Due.Parts.Directory, style)});
    if (Due.Randomize) {
        if (!WaveSearchStarted || Due.Parts.Directory != ListingDirectory)
            errand.Calls.push_back({ErrandCall::FindFirstEntry, "*.wav", FA_ALL});
        else
            errand.Calls.push_back({ErrandCall::FindNextEntry});
    }
    errand.Listing = WaveSearch;
    Ask(errand);
}

void ChimePlayer::Ask(Errand& errand) {
    switch (
        Services.MakeFolderCalls(errand, Due.Deadline, Due.Window, ChimeFolderAnswer, Due.Calls)) {
    case ErrandState::Answered:
        Answered(errand);
        break;
    case ErrandState::Waiting:
        Due.Waiting = true;
        break;
    default:
        Services.MessageBeep(0);
    }
}

void ChimePlayer::OnFolderAnswer(const Message& message) {
    if (!Due.Waiting || message.WParam != Due.Calls)
        return;
    Due.Waiting = false;
    Errand errand;
    if (Services.TakeFolderCalls(Due.Calls, errand) == ErrandState::Answered)
        Answered(errand);
    else
        Services.MessageBeep(0);
}

// A step that did not answer has not happened: the listing stays where it was.
void ChimePlayer::Answered(Errand& errand) {
    WaveSearch = errand.Listing;
    if (!Due.Randomize) {
        WaveFileName = Due.Parts.Name + Due.Parts.Extension;
        OpenWave();
        return;
    }
    const ErrandCall& step = errand.Calls.back();
    if (step.Call == ErrandCall::FindNextEntry && step.Result != 0) {
        Errand restart;
        restart.Calls.push_back({ErrandCall::FindFirstEntry, "*.wav", FA_ALL});
        restart.Listing = WaveSearch;
        Ask(restart);
        return;
    }
    if (step.Call == ErrandCall::FindFirstEntry) {
        WaveSearchStarted = true;
        ListingDirectory = Due.Parts.Directory;
    }
    WaveFileName = WaveSearch.Name;
    OpenWave();
}

void ChimePlayer::OpenWave() {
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

    PlayParams = {.dwCallback = MakeLong(Due.Window, 0), .dwFrom = 0, .dwTo = 0};
    if (Services.mciSendCommand(WaveDeviceId, MCI_PLAY, MCI_NOTIFY, &PlayParams) != 0) {
        Services.MessageBeep(0);
        CloseWave();
    }
}

void ChimePlayer::StopWaiting() {
    if (Due.Waiting)
        Services.DropFolderCalls(Due.Calls);
    Due.Waiting = false;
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
