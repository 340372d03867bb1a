// kronvel.exe's chime through the real multimedia system and a sound server of the test's own,
// under a clock that libfaketime moves into a chime minute.
#include "tests/e2e/chime_folder_change.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/win32/windows_bar.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace kronvel::e2e {
namespace {

class WindowsChime : public WindowsBarTest {};

TEST_F(WindowsChime, FirstTickOfAChimeMinutePlaysTheFirstListedWaveOnceAndItsStreamGoes) {
    // Wine lists a directory in the order of its names, as Windows' own file system does.
    constexpr int16_t First = 12000, Second = -12000;
    WriteLevelWave(StartDir / "bell.wav", First);
    WriteLevelWave(StartDir / "gong.wav", Second);
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);

    // Three seconds before a quarter hour, at the clock's own speed: a faster one would hurry
    // Wine's sound too. The set-up's pass reads minute 14, the first tick minute 15.
    ASSERT_FALSE(StartBar("@2026-05-03 10:14:57", server.ClientEnvironment()).empty());
    ASSERT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), First); }))
        << "the first listed file did not arrive at the sink";
    // The notice of the sound's end closes the device, and the stream goes with it.
    EXPECT_TRUE(WaitUntil(Patience, [&] { return server.SinkInputs().empty(); }))
        << "the bar's stream stayed after the chime:\n"
        << server.SinkInputs();

    // Eleven seconds after the chime two more ticks of minute 15 have come.
    std::this_thread::sleep_for(std::chrono::seconds(11));
    const auto played = ReadBytes(recorded);
    EXPECT_TRUE(Holds(played, First));
    EXPECT_FALSE(Holds(played, Second)) << "a second chime played in the same minute";
}

TEST_F(WindowsChime, ANewChimeFolderPickedInSetupPlaysFromItsOwnFirstWave) {
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);
    const ChimeFolders folders{StartDir, Dir.Path() / "other"};
    std::filesystem::create_directory(folders.Second);
    for (const auto& [name, level] : folders.FirstLevels)
        WriteLevelWave(folders.First / name, level);
    for (const auto& [name, level] : folders.SecondLevels)
        WriteLevelWave(folders.Second / name, level);

    // Inside a chime minute that lasts ten minutes: the start-up pass chimes. At the clock's own
    // speed, or at half of it, the start-up pass's chime did not reach the sink here.
    const std::string bar = StartBar("@2026-05-03 10:15:00 x0.1", server.ClientEnvironment());
    ASSERT_FALSE(bar.empty());
    const auto byName = [](const std::filesystem::path& directory) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    ExpectTheNewFolderListedFromItsFirstWave(bar, folders, recorded, byName, WindowsPath);
}

} // namespace
} // namespace kronvel::e2e
