// The cost of one tick of the status line: the pass alone, the pass that the change test stops,
// the clock reading alone, and a whole tick with the clock and the memory figures read from the
// system.
#include "core/settings.h"
#include "core/status_pass.h"
#include "platform/clock.h"
#include "platform/memory.h"

#include <benchmark/benchmark.h>

namespace kronvel {
namespace {

class NoCalls final : public PassCalls {
  public:
    void DrawLine() override {}
    void PlayWave() override {}
};

Settings DefaultSettings() {
    Settings settings{};
    FillDefaults(settings, "/home/user/.local/share/kronvel", PathStyle::Posix);
    return settings;
}

constexpr ClockReading Friday{5, 5, 3, 10, 14};

// Free memory moves between almost every two ticks, so nearly every pass composes a line.
void ComposingPass(benchmark::State& bench) {
    const Settings settings = DefaultSettings();
    StatusState state;
    NoCalls calls;
    int64_t freeMemory = 15'600'000'000;
    for (auto _ : bench) {
        RunPass(state, Friday, ++freeMemory, 1'044'480'000, settings, calls);
        benchmark::DoNotOptimize(state.LineText.data());
    }
}
BENCHMARK(ComposingPass);

void UnchangedPass(benchmark::State& bench) {
    const Settings settings = DefaultSettings();
    StatusState state;
    NoCalls calls;
    RunPass(state, Friday, 15'600'000'000, 1'044'480'000, settings, calls);
    for (auto _ : bench) {
        RunPass(state, Friday, 15'600'000'000, 1'044'480'000, settings, calls);
        benchmark::DoNotOptimize(state.LineText.data());
    }
}
BENCHMARK(UnchangedPass);

// The clock alone: the local time in the zone in force at that moment.
void ClockReadingInTheZoneNow(benchmark::State& bench) {
    for (auto _ : bench)
        benchmark::DoNotOptimize(ReadClock());
}
BENCHMARK(ClockReadingInTheZoneNow);

void WholeTick(benchmark::State& bench) {
    const Settings settings = DefaultSettings();
    StatusState state;
    NoCalls calls;
    for (auto _ : bench) {
        const ClockReading reading = ReadClock();
        RunPass(state, reading, ReadFreeMemory(), ReadLargestFreeBlock(), settings, calls);
        benchmark::DoNotOptimize(state.LineText.data());
    }
}
BENCHMARK(WholeTick);

} // namespace
} // namespace kronvel

BENCHMARK_MAIN();
