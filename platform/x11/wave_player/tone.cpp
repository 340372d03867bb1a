/*
 * Builds a short sine tone in memory and hands it out piece by piece. MakeTone sets the format and
 * fills the whole buffer beforehand. Take then copies from a position that only moves forward, so
 * a tone plays through once.
 */
#include "platform/x11/wave_player/tone.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace kronvel {

namespace {

constexpr int ToneRate = 22050;
constexpr double TonePitch = 880.0; // Hz
constexpr double ToneSeconds = 0.15;
constexpr double ToneRampSeconds = 0.01; // soft edges, so the tone does not click
constexpr double ToneLoudness = 0.3;

class Tone final : public WaveSound {
  public:
    std::size_t Take(Uint8* buffer, std::size_t length) override {
        // Of 6614 bytes asked for 1024 at a time, the seventh call gets 470 and later ones 0,
        // which marks the end.
        const std::size_t count = std::min(length, Samples.size() - taken);
        std::memcpy(buffer, Samples.data() + taken, count);
        taken += count;
        return count;
    }

    std::vector<Uint8> Samples;

  private:
    std::size_t taken = 0;
};

} // namespace

std::unique_ptr<WaveSound> MakeTone() {
    auto tone = std::make_unique<Tone>();
    tone->Format.freq = ToneRate;
    tone->Format.format = AUDIO_S16SYS;
    tone->Format.channels = 1;
    // 3307.5 is cut to 3307 frames, and the ramp below to 220.
    int frames = int(ToneRate * ToneSeconds);
    int rampFrames = int(ToneRate * ToneRampSeconds);
    tone->Samples.resize(std::size_t(frames) * sizeof(int16_t));
    for (int frame = 0; frame < frames; ++frame) {
        // Frame 0 gets 0, frame 110 gets 0.5, and the last frame 1/220.
        double ramp =
            std::min({1.0, double(frame) / rampFrames, double(frames - frame) / rampFrames});
        double wave = std::sin(2 * std::numbers::pi * TonePitch * frame / ToneRate);
        auto sample = int16_t(std::lround(wave * ramp * ToneLoudness * INT16_MAX));
        std::memcpy(tone->Samples.data() + frame * sizeof sample, &sample, sizeof sample);
    }
    return tone;
}

} // namespace kronvel
