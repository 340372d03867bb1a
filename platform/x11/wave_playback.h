#pragma once
// One sound played once on an output device of its own, which is held only while it plays.
#include "platform/x11/wave_sound.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kronvel {

class WavePlayback {
  public:
    using EndHandler = std::function<void()>;

    // Starts `sound`, which must outlive the playback; none when no output device opens.
    // `onEnd` runs on a thread of the playback's own once the whole sound has been played and
    // the device is closed, unless Stop came first.
    static std::unique_ptr<WavePlayback> Start(const WaveSound& sound, EndHandler onEnd);
    ~WavePlayback();
    WavePlayback(const WavePlayback&) = delete;
    WavePlayback& operator=(const WavePlayback&) = delete;

    // Stops and closes the device; true when the end had not come, so `onEnd` never runs.
    bool Stop();

  private:
    WavePlayback(const WaveSound& sound, EndHandler onEnd);
    static void Feed(void* self, Uint8* stream, int length);
    void Watch();

    const WaveSound& sound;
    EndHandler onEnd;
    SDL_AudioDeviceID device = 0;
    Uint8 silence = 0;
    std::size_t position = 0; // the audio thread's alone
    bool drainSeen = false;   // the audio thread's alone

    std::mutex lock;
    std::condition_variable changed;
    bool drained = false;
    bool stopping = false;
    bool ended = false; // written by the watcher, read once it has been joined
    std::thread watcher;
};

} // namespace kronvel
