#include "platform/x11/wave_player/wave_playback.h"

#include "platform/x11/wave_player/audio_output.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

namespace kronvel {

namespace {

// A chime should sound at once, so the device's buffer is short: the most frames, a power of
// two, that hold no more than 25 ms of sound, which is more than 12.5 ms at any rate. A buffer
// of a few ms would make the sound stutter on a busy machine that is late to refill it.
constexpr double LongestBufferSeconds = 0.025;
constexpr uint32_t MostBufferFrames = 1 << 15;
// How much silence a device plays after its sound before it may close.
constexpr double LingerSeconds = 2;

Uint16 BufferFrames(int rate) {
    auto frames = std::bit_floor(uint32_t(std::max(1.0, rate * LongestBufferSeconds)));
    return Uint16(std::min(frames, MostBufferFrames));
}

} // namespace

WavePlayback::WavePlayback(WaveSound& sound)
    : sound(sound), endSignal(eventfd(0, EFD_CLOEXEC)), lingerSignal(eventfd(0, EFD_CLOEXEC)),
      lingerFrames(uint64_t(sound.Format.freq * LingerSeconds)) {}

WavePlayback::~WavePlayback() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
    close(endSignal);
    close(lingerSignal);
}

std::unique_ptr<WavePlayback> WavePlayback::Start(WaveSound& sound) {
    std::unique_ptr<WavePlayback> playback(new WavePlayback(sound));
    SDL_AudioSpec output = sound.Format;
    output.samples = BufferFrames(sound.Format.freq);
    output.callback = Feed;
    output.userdata = playback.get();
    playback->device = OpenOutput(output);
    if (playback->device == 0 || playback->endSignal < 0 || playback->lingerSignal < 0) {
        return nullptr;
    }
    playback->silence = output.silence;
    playback->frameBytes = SDL_AUDIO_BITSIZE(output.format) / 8 * output.channels;
    SDL_PauseAudioDevice(playback->device, 0);
    return playback;
}

// The sound is read from its file here, a piece at a time, as the device asks for it. The end
// counts once the device asks for more after the last samples: by then it has taken
// them all, so closing it cuts nothing off. The silence after it is counted at the device's own
// pace, whatever the clock of the process says.
void WavePlayback::Feed(void* self, Uint8* stream, int length) {
    WavePlayback& playback = *static_cast<WavePlayback*>(self);
    const std::size_t count =
        playback.hushed ? 0 : playback.sound.Take(stream, std::size_t(length));
    std::memset(stream + count, playback.silence, std::size_t(length) - count);
    if (count != 0) {
        return;
    }
    if (!playback.drainSeen) {
        playback.drainSeen = true;
        eventfd_write(playback.endSignal, 1);
    }
    const uint64_t before = playback.silentFrames;
    playback.silentFrames += std::size_t(length) / playback.frameBytes;
    if (before < playback.lingerFrames && playback.silentFrames >= playback.lingerFrames) {
        eventfd_write(playback.lingerSignal, 1);
    }
}

} // namespace kronvel
