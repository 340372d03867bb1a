// Hours of the bar's life under a fast clock: every quarter hour chimes exactly once and no
// other moment does, the line keeps changing with the minute, memory and descriptors stay flat
// and near what they were before the first chime, and at the end the bar still answers a close
// request and saves.
//   KRONVEL_DAY_HOURS  simulated hours (default 6; 24 is a whole day)
//   KRONVEL_DAY_RATE   simulated seconds per real second (default 90)
#include "core/config_record.h"
#include "tests/e2e/bar_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Three minutes before the first chime: a slow start (a sanitizer build) must not miss it.
constexpr const char* Start = "2026-05-03 09:57:00";
constexpr int StartSecond = 9 * 3600 + 57 * 60; // the same, as seconds of the day
constexpr int FirstChime = 10 * 3600;

double Setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : fallback;
}

long StatusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// When the process began, on the steady clock: the moment its fast clock started from.
Clock::time_point StartOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) // starttime is field 22, in ticks since the boot
        fields >> field;
    long long ticks = 0;
    fields >> ticks;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double age = boot.tv_sec + boot.tv_nsec / 1e9 - double(ticks) / sysconf(_SC_CLK_TCK);
    return Clock::now() -
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age));
}

// Open descriptors other than directories: the wave listing holds the chime directory open
// while it runs through it, by design, and lets it go when it starts over.
int OpenDescriptors(pid_t pid) {
    std::error_code error, gone;
    int count = 0;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error))
        count += !fs::is_directory(fd.path(), gone); // gone: closed while we looked
    return error ? -1 : count;
}

struct Sample {
    ProcessMemory Memory;
    int Descriptors;
};

#if !defined(__SANITIZE_ADDRESS__)
// Back where it was before the chimes: within 5 % of the idle figure, or 300 kB when that is more.
void ExpectNearIdle(long figure, long idle, const char* what, int hour) {
    EXPECT_LE(figure - idle, std::max(idle * 5 / 100, 300L))
        << what << " at " << hour << ":07 is " << figure << " kB, idle it was " << idle << " kB";
}
#endif

class SimulatedDay : public BarTest {};

TEST_F(SimulatedDay, ChimesEveryQuarterHourOnceAndStaysTheSame) {
    const double hours = Setting("KRONVEL_DAY_HOURS", 6);
    const double rate = Setting("KRONVEL_DAY_RATE", 90);

    for (const auto& wave : fs::directory_iterator(KRONVEL_BINARY_DIR "/resources/chimes"))
        fs::copy_file(wave.path(), StartDir / wave.path().filename());
    // The memory figures off, so the line changes only with the clock.
    Settings settings{};
    FillDefaults(settings, StartDir.string(), PathStyle::Posix);
    settings.ShowMemory = 0;
    settings.ShowLargestBlock = 0;
    const auto record = EncodeSettings(settings);
    WriteBytes(ConfigFile(), {record.begin(), record.end()});

    OpenWatch audio(Dir.Path(), "audio.raw");
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string window =
        StartBar("@" + std::string(Start) + " x" + std::to_string(int(rate)));
    ASSERT_FALSE(window.empty()) << Bar->StandardError();
    const pid_t bar = Bar->Pid();
    const Clock::time_point started = StartOf(bar);

    auto simulated = [&](Clock::time_point moment) {
        return StartSecond + rate * std::chrono::duration<double>(moment - started).count();
    };
    const double end = FirstChime + hours * 3600 + 30;
    // The text of the line, right of the frame and left of the buttons.
    const Geometry line{4 + 4, 4 + 4, 296, 15};

    std::vector<double> chimes;
    ProcessMemory idle;           // the last figures half a minute before the first chime
    std::map<int, Sample> hourly; // seven past each hour from the first chime on, when none plays
    std::vector<Picture> lines;
    double nextLine = 0;
    for (double now = simulated(Clock::now()); now < end; now = simulated(Clock::now())) {
        ASSERT_TRUE(Bar->Running()) << Bar->StandardError();
        for (const auto moment : audio.NewOpens())
            chimes.push_back(simulated(moment));
        if (now >= nextLine) {
            lines.push_back(ReadScreen(line));
            nextLine = now + 90;
        }
        const int hour = int(now) / 3600;
        if (now < FirstChime - 30)
            idle = MemoryOf(bar);
        if (now >= FirstChime && int(now) % 3600 >= 7 * 60 && !hourly.contains(hour))
            hourly[hour] = {MemoryOf(bar), OpenDescriptors(bar)};
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (const auto moment : audio.NewOpens())
        chimes.push_back(simulated(moment));

    // Exactly one sound per quarter hour, each within the first minute of its quarter.
    std::map<int, int> perQuarter;
    for (const double at : chimes) {
        const int quarter = int(at + 60) / 900;
        const double late = at - quarter * 900.0;
        EXPECT_TRUE(late > -30 && late < 60) << "a sound at second " << at << " of the day";
        ++perQuarter[quarter];
    }
    const int firstQuarter = FirstChime / 900, lastQuarter = int(end - 30) / 900;
    for (int quarter = firstQuarter; quarter <= lastQuarter; ++quarter)
        EXPECT_EQ(perQuarter[quarter], 1)
            << "quarter hour " << quarter / 4 << ":" << quarter % 4 * 15;
    EXPECT_EQ(perQuarter.size(), std::size_t(lastQuarter - firstQuarter + 1));
    EXPECT_EQ(audio.Closes, int(chimes.size())) << "a sound that never ended";

    // Every picture of the line differs from the one a minute and a half before it.
    ASSERT_GT(lines.size(), 10u);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_NE(lines[i].Pixels, lines[i - 1].Pixels) << "the line stood still at picture " << i;

    // Flat from the first hour to the last.
    ASSERT_GE(hourly.size(), 2u);
    const Sample first = hourly.begin()->second, last = hourly.rbegin()->second;
    EXPECT_EQ(last.Descriptors, first.Descriptors);
#if !defined(__SANITIZE_ADDRESS__)
    // Half a megabyte and a hundredth of slack for the allocator. Under the address sanitizer
    // its own allocator and bookkeeping grow by themselves, so only the plain build says what
    // the bar keeps.
    EXPECT_LE(last.Memory.Resident - first.Memory.Resident, 512 + first.Memory.Resident / 100)
        << "resident memory grew from " << first.Memory.Resident << " kB to "
        << last.Memory.Resident;
    // And what the chimes brought in has gone again each time: the bar's resident memory, and
    // its anonymous memory for the private part, which other programs cannot move (ProcessMemory).
    ASSERT_GT(idle.Resident, 0) << "no figures before the first chime";
    for (const auto& [hour, sample] : hourly) {
        ExpectNearIdle(sample.Memory.Resident, idle.Resident, "resident memory", hour);
        ExpectNearIdle(sample.Memory.Anonymous, idle.Anonymous, "anonymous memory", hour);
    }
#endif
    std::printf("%zu sounds in %.1f simulated hours; peak %ld kB; idle %ld kB, %ld kB anonymous; "
                "at seven past each hour:",
                chimes.size(), hours, StatusKilobytes(bar, "VmHWM"), idle.Resident, idle.Anonymous);
    for (const auto& [hour, sample] : hourly)
        std::printf(" %d:07 %ld kB, %ld kB anonymous, %d fds;", hour, sample.Memory.Resident,
                    sample.Memory.Anonymous, sample.Descriptors);
    std::printf("\n");

    SendCloseRequest(window);
    EXPECT_EQ(Bar->WaitForExit(), 0) << Bar->StandardError();
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_EQ(ReadBytes(ConfigFile()), std::vector<uint8_t>(record.begin(), record.end()));
}

} // namespace
} // namespace kronvel::e2e
