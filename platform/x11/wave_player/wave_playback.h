#pragma once
// Internal to the wave player: one sound played once on an output device of its own.
#include "platform/x11/wave_player/wave_sound.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace kronvel {

class WavePlayback {
  public:
    // Starts `sound`, which must outlive the playback and is taken from the device's thread
    // from now on; none when no output device opens.
    static std::unique_ptr<WavePlayback> Start(WaveSound& sound);
    ~WavePlayback(); // closes the device, at once
    WavePlayback(const WavePlayback&) = delete;
    WavePlayback& operator=(const WavePlayback&) = delete;

    // Becomes readable once the device has taken the whole sound.
    int EndDescriptor() const { return endSignal; }
    // The device plays silence from now on, and stays open.
    void Hush() { hushed = true; }
    // Becomes readable once the device has played two seconds of silence after the sound.
    int LingerDescriptor() const { return lingerSignal; }

  private:
    explicit WavePlayback(WaveSound& sound);
    static void Feed(void* self, Uint8* stream, int length);

    WaveSound& sound;
    SDL_AudioDeviceID device = 0;
    int endSignal = -1;
    int lingerSignal = -1;
    Uint8 silence = 0;
    std::atomic<bool> hushed = false;
    // The audio thread's alone.
    bool drainSeen = false;
    std::size_t frameBytes = 1;
    uint64_t silentFrames = 0; // after the sound
    uint64_t lingerFrames = 0;
};

} // namespace kronvel
