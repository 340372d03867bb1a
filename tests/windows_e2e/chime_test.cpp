// kronvel.exe's chime through the real multimedia system and a sound server of the test's own,
// under a clock that libfaketime moves into a chime minute.
#include "tests/e2e/sound_server.h"
#include "tests/windows_e2e/windows_bar.h"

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

} // namespace
} // namespace kronvel::e2e
