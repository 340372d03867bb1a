// What the desktop's sound server is told of the bar's sounds, read at the server while each
// plays: the stream's name in the mixer, the application and its icon, and the role by which the
// desktop's alert volume and mute apply. The server is the one of the test's environment, a
// private PulseAudio or PipeWire started by its runner, with one null sink named "kronvel".
#include "tests/e2e/bar_fixture.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

// A shell command in a process group of its own, its output in `file`, ended with the object.
class Background {
  public:
    Background(const std::string& command, const fs::path& file) {
        pid = fork();
        if (pid != 0)
            return;
        setpgid(0, 0);
        dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    ~Background() {
        kill(-pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

  private:
    pid_t pid = -1;
};

std::string ReadText(const fs::path& file) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// The block of `pactl list sink-inputs` that describes the stream of this media name; empty when
// none does.
std::string StreamNamed(const std::string& listing, const std::string& name) {
    const std::string marker = "media.name = \"" + name + "\"";
    for (std::size_t start = listing.find("Sink Input #"); start != std::string::npos;) {
        const std::size_t next = listing.find("Sink Input #", start + 1);
        const std::string block = listing.substr(start, next - start);
        if (block.find(marker) != std::string::npos)
            return block;
        start = next;
    }
    return "";
}

struct Sound {
    const char* Stream;
    bool WithWave; // a wave in the chime directory, or none there, so that the chime beeps
};

class StreamProperties : public BarTest, public ::testing::WithParamInterface<Sound> {};

TEST_P(StreamProperties, TheServerKnowsTheSoundWhileItPlays) {
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr) << "no sound server of the test's own";
    const std::vector<std::string> server = {std::string("XDG_RUNTIME_DIR=") + runtime};
    const Sound sound = GetParam();
    const fs::path streams = Dir.Path() / "streams.txt", recorded = Dir.Path() / "recorded.raw";
    if (sound.WithWave)
        WriteLevelWave(StartDir / "level.wav", 12000, 1.5);

    // Each new stream's properties, read as the server announces it: the beep is gone in a
    // fraction of a second.
    const Background watch("LC_ALL=C pactl subscribe | while read -r event; do case $event in "
                           "*\"'new' on sink-input\"*) LC_ALL=C pactl list sink-inputs;; esac; "
                           "done",
                           streams);
    // Both channels, each as the mono wave was: PipeWire mixes a stereo pair down to one louder.
    const Background recorder("exec parec --raw --format=s16le --channels=2 --rate=22050 "
                              "--latency-msec=20 --device=kronvel.monitor",
                              recorded);
    ASSERT_TRUE(WaitUntil(Patience, [] { return Shell("pactl list short source-outputs") != ""; }))
        << "the recorder did not start";

    // Inside a chime minute, so that the first tick chimes.
    ASSERT_FALSE(StartBar("@2026-05-03 10:15:00", server).empty()) << Bar->StandardError();
    std::string stream;
    EXPECT_TRUE(WaitUntil(Patience,
                          [&] {
                              stream = StreamNamed(ReadText(streams), sound.Stream);
                              return !stream.empty();
                          }))
        << "no stream named " << sound.Stream << " came; the streams:\n"
        << ReadText(streams);
    EXPECT_NE(stream.find("application.name = \"Kronvel\""), std::string::npos) << stream;
    EXPECT_NE(stream.find("application.icon_name = \"kronvel\""), std::string::npos) << stream;
    EXPECT_NE(stream.find("media.role = \"event\""), std::string::npos) << stream;

    if (sound.WithWave) {
        EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), 12000); }))
            << "the chime did not arrive at the sink";
    }
    EXPECT_TRUE(WaitUntil(Patience, [] { return Shell("pactl list short sink-inputs") == ""; }))
        << "the stream stayed after the sound";
    EXPECT_TRUE(Bar->Running()) << Bar->StandardError();
}

INSTANTIATE_TEST_SUITE_P(BothSounds, StreamProperties,
                         ::testing::Values(Sound{"Chime", true}, Sound{"Beep", false}),
                         [](const auto& info) { return std::string(info.param.Stream); });

} // namespace
} // namespace kronvel::e2e
