// A chime through SDL's disk driver, under a clock that libfaketime moves.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/chime_folder_change.h"
#include "tests/e2e/sound_server.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <map>
#include <thread>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

// The "*.wav" entries in the order the directory keeps them.
std::vector<std::string> WaveListing(const fs::path& directory) {
    std::vector<std::string> names;
    DIR* listing = opendir(directory.c_str());
    while (const dirent* entry = readdir(listing))
        if (fnmatch("*.wav", entry->d_name, FNM_CASEFOLD) == 0)
            names.push_back(entry->d_name);
    closedir(listing);
    return names;
}

class Chime : public BarTest {};

TEST_F(Chime, FirstChimeMinutePlaysTheFirstListedWaveOnce) {
    const std::map<std::string, int16_t> levels = {{"high.wav", 12000}, {"low.wav", -12000}};
    for (const auto& [name, level] : levels)
        WriteLevelWave(StartDir / name, level);
    const auto listing = WaveListing(StartDir);
    ASSERT_EQ(listing.size(), 2u);
    const int16_t first = levels.at(listing[0]), second = levels.at(listing[1]);

    // Ten seconds before a quarter hour, the clock running ten times as fast.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(StartBar("@2026-05-03 10:14:50 x10").empty());
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(Bar->AudioFile()), first); }))
        << "the first listed file did not play";

    // By eight seconds the program's clock is past 10:16: every tick of minute 15 has come.
    std::this_thread::sleep_until(started + std::chrono::seconds(8));
    const auto audio = ReadBytes(Bar->AudioFile());
    EXPECT_TRUE(Holds(audio, first));
    EXPECT_FALSE(Holds(audio, second)) << "a second chime played in the same minute";
}

// Heard through a sound server, as on a user's desktop.
TEST_F(Chime, ANewChimeFolderPickedInSetupPlaysFromItsOwnFirstWave) {
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const fs::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);
    const ChimeFolders folders{StartDir, Dir.Path() / "other"};
    fs::create_directory(folders.Second);
    for (const auto& [name, level] : folders.FirstLevels)
        WriteLevelWave(folders.First / name, level);
    for (const auto& [name, level] : folders.SecondLevels)
        WriteLevelWave(folders.Second / name, level);

    // Inside a chime minute that lasts ten minutes: the start-up pass chimes.
    const std::string bar = StartBar("@2026-05-03 10:15:00 x0.1", server.ClientEnvironment());
    ASSERT_FALSE(bar.empty()) << Bar->StandardError();
    ExpectTheNewFolderListedFromItsFirstWave(bar, folders, recorded, WaveListing,
                                             [](const fs::path& file) { return file.string(); });
}

// Alive, and not only a process that has ended and waits to be reaped.
bool Alive(pid_t pid) {
    const auto stat = ReadBytes("/proc/" + std::to_string(pid) + "/stat");
    const std::string text(stat.begin(), stat.end());
    return !text.empty() && text[text.rfind(')') + 2] != 'Z';
}

// The signals that end a program still end the bar while a chime plays, and its player with it.
TEST_F(Chime, TermAndInterruptEndTheBarAndItsPlayerDuringAChime) {
    WriteLevelWave(StartDir / "long.wav", 12000, 30);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        ASSERT_FALSE(StartBar("@2026-05-03 10:15:00").empty());
        std::vector<pid_t> players;
        ASSERT_TRUE(
            WaitUntil(Patience, [&] { return !(players = ChildrenOf(Bar->Pid())).empty(); }));
        kill(Bar->Pid(), signal);
        EXPECT_EQ(Bar->WaitForExit(), 128 + signal);
        EXPECT_TRUE(WaitUntil(Patience, [&] { return !Alive(players[0]); }))
            << "the player plays on after the bar";
    }
}

} // namespace
} // namespace kronvel::e2e
