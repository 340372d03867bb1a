#pragma once
// The open wave devices, by identifier. Used from the user-interface thread only.
#include "platform/handles.h"
#include "platform/x11/wave_playback.h"
#include "platform/x11/wave_sound.h"

#include <cstdint>
#include <memory>

namespace kronvel {

class WaveDevice {
  public:
    WaveDevice(uint16_t id, WaveSound sound);

    // Plays the whole sound from its start; a playback still running is superseded. With a
    // window, MM_MCINOTIFY goes there when the playback ends. False when no output device opens.
    bool Play(HWND window);
    // Ends a running playback; its notification, if one is pending, goes out with `code`.
    void Stop(uint16_t code);

  private:
    uint16_t id;
    WaveSound sound;
    HWND window = 0;
    std::unique_ptr<WavePlayback> playback; // after `sound`, which it plays
};

// The new device's identifier, never 0 and never one in use.
uint16_t AddWaveDevice(WaveSound sound);
WaveDevice* FindWaveDevice(uint16_t id);
void RemoveWaveDevice(uint16_t id);

} // namespace kronvel
