#pragma once
// Internal: the open wave devices, by identifier. Used from the user-interface thread only.
#include "platform/handles.h"
#include "platform/x11/sound/player_process.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kronvel {

class WaveDevice {
  public:
    // `file` is the absolute name of the wave that `player` has ready.
    WaveDevice(uint16_t id, std::string file, std::unique_ptr<PlayerProcess> player);

    // Plays the whole sound from its start; a playback still running is superseded. With a
    // window, MM_MCINOTIFY goes there when the playback ends. 0, or the multimedia error.
    uint32_t Play(HWND window);
    // Ends a running playback at once; its notification, if one is pending, goes out with
    // `code`.
    void Stop(uint16_t code);

  private:
    uint16_t id;
    std::string file;
    HWND window = 0;
    std::unique_ptr<PlayerProcess> player; // none once a playback has been stopped or superseded
};

// The new device's identifier, never 0 and never one in use.
uint16_t AddWaveDevice(std::string file, std::unique_ptr<PlayerProcess> player);
WaveDevice* FindWaveDevice(uint16_t id);
void RemoveWaveDevice(uint16_t id);

} // namespace kronvel
