#pragma once
// Internal to the wave player: one sound played once on an output device of its own.
#include "platform/x11/wave_sound.h"

#include <cstddef>
#include <memory>

namespace kronvel {

class WavePlayback {
  public:
    // Starts `sound`, which must outlive the playback; none when no output device opens.
    static std::unique_ptr<WavePlayback> Start(const WaveSound& sound);
    ~WavePlayback(); // closes the device, at once
    WavePlayback(const WavePlayback&) = delete;
    WavePlayback& operator=(const WavePlayback&) = delete;

    // Becomes readable once the device has taken the whole sound.
    int EndDescriptor() const { return endSignal; }

  private:
    explicit WavePlayback(const WaveSound& sound);
    static void Feed(void* self, Uint8* stream, int length);

    const WaveSound& sound;
    SDL_AudioDeviceID device = 0;
    int endSignal = -1;
    Uint8 silence = 0;
    std::size_t position = 0; // the audio thread's alone
    bool drainSeen = false;   // the audio thread's alone
};

} // namespace kronvel
