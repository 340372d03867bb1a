/*
 * Plays one sound on an SDL output device. Start opens the device, launches the watcher thread and
 * starts output; the device then calls Feed, which hands over samples until none remain. The
 * watcher sleeps until the sound has drained or Stop is called, closes the device, and runs the
 * end handler only after a natural end.
 */
#include "platform/wave_playback.h"

#include "platform/audio_output.h"

#include <algorithm>
#include <cstring>

namespace kronvel {

namespace {

constexpr Uint16 BUFFER_FRAMES = 1024;

} // namespace

WavePlayback::WavePlayback(const WaveSound& sound, EndHandler onEnd)
    : sound(sound), onEnd(std::move(onEnd)) {}

WavePlayback::~WavePlayback() {
    Stop();
}

std::unique_ptr<WavePlayback> WavePlayback::Start(const WaveSound& sound, EndHandler onEnd) {
    std::unique_ptr<WavePlayback> playback(new WavePlayback(sound, std::move(onEnd)));
    SDL_AudioSpec output = sound.Format;
    output.samples = BUFFER_FRAMES;
    output.callback = Feed;
    output.userdata = playback.get();
    playback->device = OpenOutput(output);
    if (playback->device == 0) {
        // Destroying the half-made object is harmless here: with no watcher to join, Stop returns
        // at once.
        return nullptr;
    }
    playback->silence = output.silence;
    playback->watcher = std::thread(&WavePlayback::Watch, playback.get());
    StartOutput(playback->device);
    return playback;
}

// The end counts once the device asks for more after the last samples: by then it has taken
// them all, so closing it cuts nothing off.
void WavePlayback::Feed(void* self, Uint8* stream, int length) {
    WavePlayback& playback = *static_cast<WavePlayback*>(self);
    std::size_t left = playback.sound.Samples.size() - playback.position;
    // With 300 bytes left and 4096 wanted, 300 are copied and 3796 filled with silence; the next
    // call finds none left.
    std::size_t count = std::min(left, std::size_t(length));
    std::memcpy(stream, playback.sound.Samples.data() + playback.position, count);
    std::memset(stream + count, playback.silence, std::size_t(length) - count);
    playback.position += count;
    if (left == 0 && !playback.drainSeen) {
        playback.drainSeen = true;
        std::lock_guard guard(playback.lock);
        playback.drained = true;
        playback.changed.notify_one();
    }
}

void WavePlayback::Watch() {
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return drained || stopping; });
    // If both flags are set, the stop wins and the handler stays uncalled.
    ended = !stopping;
    guard.unlock();
    CloseOutput(device);
    if (ended && onEnd) {
        onEnd();
    }
}

bool WavePlayback::Stop() {
    if (!watcher.joinable()) {
        return false;
    }
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_one();
    watcher.join();
    // Read after the join, so the watcher has finished writing it.
    return !ended;
}

} // namespace kronvel
