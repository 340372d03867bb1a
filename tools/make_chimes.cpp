// Synthesises the program's own chimes and writes them as 16-bit mono PCM wave files at
// 22050 Hz into the directory given as the only argument. Names keep to eight letters, so
// that the Windows build, which cuts longer ones, opens them as they are.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace kronvel {
namespace {

constexpr int SampleRate = 22050;
constexpr double Tau = 2 * std::numbers::pi;

using Sound = std::vector<double>;

int SampleAt(double seconds) {
    return int(seconds * SampleRate);
}

// One bird chirp: a sweep from one pitch to another, shaken by a warble, swelling and fading.
struct Chirp {
    double Start, Length; // seconds
    double FromHz, ToHz;
    double WarbleHz = 0, WarbleDepthHz = 0;
    double Loudness = 1;
};

void AddChirp(Sound& sound, const Chirp& chirp) {
    double phase = 0;
    int first = SampleAt(chirp.Start), count = SampleAt(chirp.Length);
    for (int i = 0; i < count; ++i) {
        double u = double(i) / count, t = double(i) / SampleRate;
        // The sweep bends: fast at first, settling towards its end pitch.
        double hz = chirp.FromHz +
                    (chirp.ToHz - chirp.FromHz) * std::sin(u * std::numbers::pi / 2) +
                    chirp.WarbleDepthHz * std::sin(Tau * chirp.WarbleHz * t);
        phase += Tau * hz / SampleRate;
        double swell = std::pow(std::sin(std::numbers::pi * u), 2);
        // The overtone fades out as it nears the highest pitch a file at this rate can hold.
        double overtone = 0.12 * std::clamp((9500 - 2 * hz) / 1000, 0.0, 1.0) * std::sin(2 * phase);
        sound[first + i] += chirp.Loudness * swell * (std::sin(phase) + overtone);
    }
}

Sound RealBird() {
    Sound sound(SampleAt(1.35));
    AddChirp(sound, {0.00, 0.07, 5200, 3800, 0, 0, 0.8});
    AddChirp(sound, {0.11, 0.07, 5200, 3800, 0, 0, 0.8});
    for (int i = 0; i < 6; ++i) // a quick rising trill
        AddChirp(sound, {0.26 + i * 0.055, 0.04, 2900.0 + i * 200, 3600.0 + i * 150, 0, 0, 0.9});
    AddChirp(sound, {0.66, 0.40, 3500, 2800, 27, 260, 1.0});
    AddChirp(sound, {1.12, 0.16, 2600, 4400, 40, 90, 0.85});
    return sound;
}

// A struck partial: a sine that rings down with its own time constant.
struct Partial {
    double Hz, Loudness, DecaySeconds;
};

void AddStrike(Sound& sound, double start, const std::vector<Partial>& partials) {
    constexpr double AttackSeconds = 0.003;
    for (int i = SampleAt(start); i < int(sound.size()); ++i) {
        double t = double(i - SampleAt(start)) / SampleRate;
        double attack = std::min(1.0, t / AttackSeconds);
        for (const Partial& partial : partials)
            sound[i] += partial.Loudness * attack * std::exp(-t / partial.DecaySeconds) *
                        std::sin(Tau * partial.Hz * t);
    }
}

// A soft bell: inharmonic partials, the higher ones dying first, the lowest beating slowly.
Sound Bell() {
    Sound sound(SampleAt(1.5));
    constexpr double Hz = 784;
    AddStrike(sound, 0,
              {{Hz, 1.0, 0.40},
               {Hz * 1.004, 0.5, 0.40},
               {Hz * 2.0, 0.5, 0.30},
               {Hz * 2.76, 0.35, 0.25},
               {Hz * 5.40, 0.2, 0.12},
               {Hz * 8.93, 0.08, 0.06}});
    return sound;
}

// Ding-dong: a high and a lower tone, each with two soft harmonics.
Sound TwoTone() {
    Sound sound(SampleAt(1.5));
    for (auto [start, hz] : {std::pair{0.0, 659.25}, std::pair{0.45, 523.25}})
        AddStrike(sound, start, {{hz, 1.0, 0.35}, {hz * 2, 0.3, 0.20}, {hz * 3, 0.1, 0.12}});
    return sound;
}

// Two hollow knocks: quickly damped tones with a short click of noise at each strike.
Sound WoodBlock() {
    Sound sound(SampleAt(0.5));
    std::minstd_rand noise(1);
    std::uniform_real_distribution<double> click(-1, 1);
    for (double start : {0.0, 0.18}) {
        AddStrike(sound, start, {{760, 1.0, 0.030}, {1930, 0.45, 0.015}});
        for (int i = 0; i < SampleAt(0.002); ++i)
            sound[SampleAt(start) + i] += 0.3 * click(noise);
    }
    return sound;
}

void Put(std::FILE* file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((value >> (8 * i)) & 0xFF), file);
}

// Scales the sound to a peak of -3 dB and fades its last 50 ms, so no chime ends in a click.
bool WriteWave(const std::string& path, Sound sound) {
    double peak = 0;
    for (double sample : sound)
        peak = std::max(peak, std::abs(sample));
    const double gain = peak > 0 ? 0.7 / peak : 0;
    const int fade = SampleAt(0.050);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const uint32_t dataBytes = uint32_t(sound.size() * 2);
    std::fputs("RIFF", file);
    Put(file, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", file);
    Put(file, 16, 4); // format chunk size
    Put(file, 1, 2);  // PCM
    Put(file, 1, 2);  // mono
    Put(file, SampleRate, 4);
    Put(file, SampleRate * 2, 4); // bytes per second
    Put(file, 2, 2);              // bytes per sample frame
    Put(file, 16, 2);             // bits per sample
    std::fputs("data", file);
    Put(file, dataBytes, 4);
    for (size_t i = 0; i < sound.size(); ++i) {
        double tail = std::min(1.0, double(sound.size() - i) / fade);
        Put(file, uint16_t(int16_t(std::lround(sound[i] * gain * tail * 32767))), 2);
    }
    return std::fclose(file) == 0;
}

} // namespace
} // namespace kronvel

int main(int argc, char** argv) {
    using namespace kronvel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s directory\n", argv[0]);
        return 2;
    }
    const std::pair<const char*, Sound (*)()> chimes[] = {
        {"realbird.wav", RealBird},
        {"bell.wav", Bell},
        {"twotone.wav", TwoTone},
        {"woodblk.wav", WoodBlock},
    };
    for (const auto& [name, make] : chimes)
        if (!WriteWave(std::string(argv[1]) + "/" + name, make())) {
            std::perror(name);
            return 1;
        }
    return 0;
}
