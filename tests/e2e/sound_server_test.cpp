// A chime through a real sound server, as on a user's desktop: a PulseAudio of the test's own
// with a null sink, whose monitor is recorded.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/sound_server.h"

namespace kronvel::e2e {
namespace {

class ChimeThroughTheSoundServer : public BarTest {};

TEST_F(ChimeThroughTheSoundServer, SoundArrivesAndTheStreamGoesWithTheChime) {
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    ASSERT_EQ(server.SinkInputs(), "");
    const SinkRecording recording(server, Dir.Path() / "recorded.raw");
    WriteLevelWave(StartDir / "level.wav", 12000, 1.5);

    // Inside a chime minute, so that the first tick chimes.
    ASSERT_FALSE(StartBar("@2026-05-03 10:15:00", server.ClientEnvironment()).empty())
        << Bar->StandardError();
    bool streamSeen = false;
    EXPECT_TRUE(WaitUntil(Patience, [&] {
        streamSeen = streamSeen || !server.SinkInputs().empty();
        return Holds(ReadBytes(Dir.Path() / "recorded.raw"), 12000);
    })) << "the chime did not arrive at the sink";
    EXPECT_TRUE(streamSeen) << "no stream played into the sink";

    EXPECT_TRUE(WaitUntil(Patience, [&] { return server.SinkInputs().empty(); }))
        << "the bar's stream stayed after the chime:\n"
        << server.SinkInputs();
    EXPECT_TRUE(WaitUntil(Patience, [&] { return ChildrenOf(Bar->Pid()).empty(); }))
        << "the player did not end";
    // Nothing of the sound server's client came into the bar itself.
    const auto maps = ReadBytes("/proc/" + std::to_string(Bar->Pid()) + "/maps");
    EXPECT_EQ(std::string(maps.begin(), maps.end()).find("libpulse"), std::string::npos);
    EXPECT_TRUE(Bar->Running()) << Bar->StandardError();
}

} // namespace
} // namespace kronvel::e2e
