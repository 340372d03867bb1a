#pragma once
// Turns a due chime into a sound: picks the wave file, plays it with a notification to the bar,
// and closes the device when that notification comes.
#include "core/settings.h"
#include "platform/directory.h"
#include "platform/handles.h"
#include "platform/mci.h"
#include "platform/messages.h"
#include "sound/wave_services.h"

#include <cstdint>
#include <string>

namespace kronvel {

// The open wave device; 0 when none is open.
extern uint16_t WaveDeviceId;

class ChimePlayer {
  public:
    ChimePlayer(); // the platform's own directories and wave device
    explicit ChimePlayer(WaveServices& services);

    void PlayWave(const Settings& settings, HWND notifyWindow);
    void CloseWave();
    // MM_MCINOTIFY: closes the device only when the notification is about the one open now.
    void OnNotify(const Message& message);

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
    WaveServices& Services;
};

} // namespace kronvel
