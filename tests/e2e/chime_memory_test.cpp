// What the bar holds once its chimes have ended: its resident and its anonymous memory come back
// to what they were before the first chime, chime after chime. (Its private memory counts pages
// of files too, which fall and rise with what the suite's other tests run: ProcessMemory.)
#include "core/config_record.h"
#include "tests/e2e/bar_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A chime every three minutes, the clock thirty times as fast: from two minutes before ten, a
// chime every six seconds, the first four seconds after the start.
constexpr const char* FakeTime = "@2026-05-03 09:58:00 x30";
constexpr auto FirstChime = std::chrono::seconds(4);
constexpr auto BetweenChimes = std::chrono::seconds(6);
constexpr int Chimes = 4;

class ChimeMemory : public BarTest {};

TEST_F(ChimeMemory, EachChimeLeavesTheBarAsItWasBeforeTheFirst) {
    for (const auto& wave : fs::directory_iterator(KRONVEL_BINARY_DIR "/resources/chimes"))
        fs::copy_file(wave.path(), StartDir / wave.path().filename());
    Settings settings{};
    FillDefaults(settings, StartDir.string(), PathStyle::Posix);
    std::copy_n("3", 2, settings.IntervalText);
    const auto record = EncodeSettings(settings);
    WriteBytes(ConfigFile(), {record.begin(), record.end()});

    OpenWatch audio(Dir.Path(), "audio.raw");
    const Clock::time_point started = Clock::now();
    ASSERT_FALSE(StartBar(FakeTime).empty()) << Bar->StandardError();
    const pid_t bar = Bar->Pid();
    // Idle: up, drawn, and ticking, a second before the first chime.
    std::this_thread::sleep_until(started + FirstChime - std::chrono::seconds(1));
    const ProcessMemory idle = MemoryOf(bar);
    ASSERT_TRUE(audio.NewOpens().empty()) << "the bar came up too late to see it idle";
    ASSERT_GT(idle.Resident, 0);
    ASSERT_GT(idle.Anonymous, 0);

    // Half-way between two chimes, the last one has long ended.
    for (int chime = 1; chime <= Chimes; ++chime) {
        std::this_thread::sleep_until(started + FirstChime + (chime - 1) * BetweenChimes +
                                      BetweenChimes / 2);
        audio.NewOpens();
        ASSERT_GE(audio.Closes, chime) << "chime " << chime << " did not sound";
        ASSERT_TRUE(WaitUntil(Patience, [&] { return ChildrenOf(bar).empty(); }))
            << "the player of chime " << chime << " did not end";
        const ProcessMemory after = MemoryOf(bar);
        std::printf("after chime %d: %ld kB resident, %ld kB private, %ld kB anonymous "
                    "(idle %ld kB, %ld kB, %ld kB)\n",
                    chime, after.Resident, after.Private, after.Anonymous, idle.Resident,
                    idle.Private, idle.Anonymous);
#if !defined(__SANITIZE_ADDRESS__)
        // Within 5 % of the idle figure, or 300 kB when that is more. Under the address
        // sanitizer its own allocator and bookkeeping grow by themselves, so only the plain
        // build says what the bar keeps.
        EXPECT_LE(after.Resident - idle.Resident, std::max(idle.Resident / 20, 300L))
            << "resident memory after chime " << chime;
        EXPECT_LE(after.Anonymous - idle.Anonymous, std::max(idle.Anonymous / 20, 300L))
            << "anonymous memory after chime " << chime;
#endif
    }
    EXPECT_TRUE(Bar->Running()) << Bar->StandardError();
}

} // namespace
} // namespace kronvel::e2e
