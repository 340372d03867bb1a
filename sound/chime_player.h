#pragma once
// Turns a due chime into a sound: picks the wave file, plays it with a notification to the bar,
// and closes the device when that notification comes.
#include "core/settings.h"
#include "core/wave_path.h"
#include "platform/directory.h"
#include "platform/errand.h"
#include "platform/handles.h"
#include "platform/mci.h"
#include "platform/messages.h"
#include "sound/wave_services.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace kronvel {

// The open wave device; 0 when none is open.
extern uint16_t WaveDeviceId;

// The answer of the chime's folder, when it comes after PlayWave has returned: to the window
// that PlayWave notifies, which hands it to OnFolderAnswer. Above 0x0400, among the numbers a
// program gives messages of its own.
inline constexpr uint16_t ChimeFolderAnswer = 0x0401;
// A chime whose folder has not answered by then fails.
inline constexpr std::chrono::seconds FolderPatience{5};

class ChimePlayer {
  public:
    ChimePlayer(); // the platform's own directories and wave device
    explicit ChimePlayer(WaveServices& services);
    ~ChimePlayer();
    ChimePlayer(const ChimePlayer&) = delete;
    ChimePlayer& operator=(const ChimePlayer&) = delete;

    // The wave directory is entered and listed where a folder that does not answer cannot hold
    // the caller: the chime opens and plays once they have answered, later if need be.
    void PlayWave(const Settings& settings, HWND notifyWindow);
    void CloseWave();
    // MM_MCINOTIFY: closes the device only when the notification is about the one open now.
    void OnNotify(const Message& message);
    // ChimeFolderAnswer: the chime goes on, or fails with the beep if its folder did not answer.
    void OnFolderAnswer(const Message& message);

    bool WaveSearchStarted = false;
    ListingRecord WaveSearch;
    // The directory part of WavePath that the listing began for: a chime folder of its own
    // starts its own listing.
    std::string ListingDirectory;
    std::string WaveFileName;
    MCI_GENERIC_PARMS GenericParams{};
    MCI_OPEN_PARMS OpenParams{};
    MCI_PLAY_PARMS PlayParams{};
    MCI_SET_PARMS SetParams{};

  private:
    // A chime whose folder has still to answer.
    struct Chime {
        PathParts Parts;
        bool Randomize = false;
        HWND Window = 0;
        ErrandClock::time_point Deadline;
        bool Waiting = false;
        uint16_t Calls = 0; // the number its answer comes with
    };

    void Ask(Errand& errand);
    void Answered(Errand& errand);
    void OpenWave();
    void StopWaiting();

    WaveServices& Services;
    Chime Due;
};

} // namespace kronvel
