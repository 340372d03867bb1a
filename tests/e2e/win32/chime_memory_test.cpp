// What kronvel.exe holds once its chimes have ended: each chime plays at the sound server's sink,
// its player program ends, and the bar's resident and anonymous memory come back to what they
// were before the first chime, with none of the sound libraries left in it. (Its private memory
// counts pages of Wine's files too, which become the bar's alone as other programs of the prefix
// end: ProcessMemory.)
#include "core/config_record.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/win32/windows_bar.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int16_t Levels[] = {6000, 9000, 12000, 15000}; // a.wav to d.wav, one a chime
constexpr long Interval = 3 * 60;                        // seconds; whole in every time zone

// The bar's clock through libfaketime, moved on by the test: a chime minute comes when the test
// wants it, and the clock keeps its real pace, the player's too, which a faster clock would
// hurry through its sound.
class MovedClock {
  public:
    explicit MovedClock(const fs::path& file) : file(file) {}

    // Settings for the bar: the clock, and libfaketime reading it anew every second.
    Program Faked(Program program) const {
        program.Settings.insert(program.Settings.end(), program.FakedClock.begin(),
                                program.FakedClock.end());
        program.Settings.push_back("FAKETIME_TIMESTAMP_FILE=" + file.string());
        program.Settings.push_back("FAKETIME_CACHE_DURATION=1");
        return program;
    }
    // On to `past` seconds after the next start of a chime minute (before it when negative).
    void ToNextChime(long past) {
        const long now = long(std::time(nullptr)) + offset;
        offset += (now / Interval + 1) * Interval + past - now;
        std::ofstream(file) << "+" << offset << "\n";
    }

  private:
    fs::path file;
    long offset = 0;
};

// What a file of /proc holds; empty once its process has gone.
std::string FileText(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char piece[4096];
        for (std::size_t count; (count = std::fread(piece, 1, sizeof piece, file)) > 0;)
            text.append(piece, count);
        std::fclose(file);
    }
    return text;
}

// The Wine prefix that a process runs in, from its environment.
std::string PrefixOf(pid_t pid) {
    std::istringstream environment(FileText("/proc/" + std::to_string(pid) + "/environ"));
    for (std::string entry; std::getline(environment, entry, '\0');) {
        if (entry.starts_with("WINEPREFIX="))
            return entry;
    }
    return "";
}

// The wave player programs that run in the bar's Wine prefix.
int PlayersBeside(pid_t bar) {
    const std::string prefix = PrefixOf(bar);
    int players = 0;
    std::error_code error;
    for (const auto& process : fs::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        if (FileText("/proc/" + name + "/cmdline").find("kronvel-wave-player.exe") !=
                std::string::npos &&
            PrefixOf(pid) == prefix)
            ++players;
    }
    return players;
}

// The libraries of the multimedia system and of the sound server's client that the bar has
// mapped, one a line.
std::string SoundLibrariesIn(pid_t bar) {
    std::ifstream maps("/proc/" + std::to_string(bar) + "/maps");
    std::string found;
    for (std::string line; std::getline(maps, line);) {
        for (const char* library :
             {"winmm.dll", "msacm32.dll", "mmdevapi.dll", "winepulse", "libpulse", "libsndfile"}) {
            if (line.find(library) != std::string::npos && found.find(library) == std::string::npos)
                found += line.substr(line.find('/')) + "\n";
        }
    }
    return found;
}

class WindowsChimeMemory : public WindowsBarTest {};

TEST_F(WindowsChimeMemory, EachChimePlaysAndLeavesTheBarAsItWasBeforeTheFirst) {
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const fs::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);
    const char* names[] = {"a.wav", "b.wav", "c.wav", "d.wav"};
    for (std::size_t wave = 0; wave < std::size(Levels); ++wave)
        WriteLevelWave(StartDir / names[wave], Levels[wave]);
    Settings settings{};
    FillDefaults(settings, WindowsPath(StartDir), PathStyle::Dos);
    std::copy_n("3", 2, settings.IntervalText);
    const auto record = EncodeSettings(settings);
    WriteBytes(ConfigFile(), {record.begin(), record.end()});

    // A minute after a chime minute began: no chime at the start.
    MovedClock clock(Dir.Path() / "faketime");
    clock.ToNextChime(65);
    ASSERT_FALSE(StartBar(clock.Faked(BarBuild(server.ClientEnvironment()))).empty());
    const pid_t bar = Bar->Pid();
    // Idle: up, drawn, and ticking.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const ProcessMemory idle = MemoryOf(bar);
    ASSERT_GT(idle.Resident, 0);

    for (int chime = 1; chime <= int(std::size(Levels)); ++chime) {
        // Some seconds before it, so that a tick of the minute before arms the chime.
        clock.ToNextChime(-8);
        ASSERT_TRUE(
            WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), Levels[chime - 1]); }))
            << "chime " << chime << " did not arrive at the sink";
        ASSERT_TRUE(WaitUntil(Patience, [&] { return PlayersBeside(bar) == 0; }))
            << "the player of chime " << chime << " did not end";
        // The chime's end has been taken, and the bar has ticked since.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const ProcessMemory after = MemoryOf(bar);
        std::printf("after chime %d: %ld kB resident, %ld kB private, %ld kB anonymous "
                    "(idle %ld kB, %ld kB, %ld kB)\n",
                    chime, after.Resident, after.Private, after.Anonymous, idle.Resident,
                    idle.Private, idle.Anonymous);
        // Within 5 % of the idle figure, or 300 kB when that is more.
        EXPECT_LE(after.Resident - idle.Resident, std::max(idle.Resident / 20, 300L))
            << "resident memory after chime " << chime;
        EXPECT_LE(after.Anonymous - idle.Anonymous, std::max(idle.Anonymous / 20, 300L))
            << "anonymous memory after chime " << chime;
        EXPECT_EQ(SoundLibrariesIn(bar), "") << "after chime " << chime;
    }
    EXPECT_TRUE(Bar->Running()) << Bar->StandardError();
}

} // namespace
} // namespace kronvel::e2e
