// Sounds that follow each other through a real sound server, a private PulseAudio whose one
// output is a null sink, its monitor recorded: a sound that supersedes one still playing, and one
// that starts as soon as the one before it has ended, are each heard whole, and the server has a
// stream for them all the while, so that it never makes the next one wait.
#include "platform/mci.h"

#include "tests/platform/contract/system_wave_files.h"
#include "tests/platform/contract/system_wave_notices.h"
#include "tests/platform/x11/sound/wave_player_program.h"
#include "tests/support/pump_until.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel {
namespace {

constexpr uint32_t RecordedRate = 22050;

// A program of the sound server's, its output into a file, ended with the object.
class ServerClient {
  public:
    ServerClient(std::vector<std::string> arguments, const std::filesystem::path& output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ServerClient() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    ServerClient(const ServerClient&) = delete;
    ServerClient& operator=(const ServerClient&) = delete;

  private:
    pid_t pid = -1;
};

// A sound of one level, 16-bit mono, so that the recording shows which one it heard.
std::string LevelWave(int16_t level, double seconds) {
    std::vector<uint8_t> data(std::size_t(RecordedRate * seconds) * 2);
    for (std::size_t at = 0; at < data.size(); at += 2) {
        data[at] = uint8_t(level);
        data[at + 1] = uint8_t(level >> 8);
    }
    return WaveBytes({1, 1, RecordedRate, 16}, data);
}

// How many seconds of the level the recording holds.
double SecondsOf(const std::string& recorded, int16_t level) {
    std::size_t count = 0;
    for (std::size_t at = 0; at + 2 <= recorded.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, recorded.data() + at, 2);
        count += std::abs(sample - level) < 300;
    }
    return double(count) / RecordedRate;
}

class WaveSuccession : public WaveNoticeTest {
  protected:
    void SetUp() override {
        unsetenv("SDL_AUDIODRIVER");
        UseBuiltWavePlayer();
        WaitPatientlyOnThePlayer();
        WaveNoticeTest::SetUp();
    }

    uint16_t Start(const std::string& name) {
        MCI_OPEN_PARMS open{0, 0, 0, nullptr, name.c_str(), nullptr};
        EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u) << name;
        EXPECT_EQ(Play(open.wDeviceID), 0u) << name;
        return open.wDeviceID;
    }

    // As the chime player closes the device of the chime before: stop, then close.
    static void Close(uint16_t id) {
        EXPECT_EQ(Send(id, MCI_STOP), 0u);
        EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    }

    std::string Recorded() const { return ReadBytes(temp / "recorded.raw"); }
};

TEST_F(WaveSuccession, EachSoundIsHeardWholeAndTheServerNeverWaitsForAStream) {
    const int16_t first = 6000, second = 12000, third = 18000;
    WriteBytes(temp / "first.wav", LevelWave(first, 5));
    WriteBytes(temp / "second.wav", LevelWave(second, 1.5));
    WriteBytes(temp / "third.wav", LevelWave(third, 1.5));
    // The server's events as they come, the streams' arrivals and departures among them.
    ServerClient events({"stdbuf", "-oL", "pactl", "subscribe"}, temp / "events.txt");
    // A recorder of a short latency would hold the sink to it, and hide how the sink takes a
    // stream that comes while no other plays.
    ServerClient recorder({"parec", "--raw", "--format=s16le", "--channels=1",
                           "--rate=" + std::to_string(RecordedRate), "--latency-msec=1000",
                           "--device=kronvel.monitor"},
                          temp / "recorded.raw");

    const uint16_t superseded = Start("first.wav");
    ASSERT_TRUE(test::PumpUntil([&] { return SecondsOf(Recorded(), first) > 0.1; }, 30))
        << "the first sound was not heard";
    Close(superseded);
    const uint16_t following = Start("second.wav");
    ASSERT_TRUE(test::PumpUntil([&] { return notices.size() == 2; }, 30));
    Close(following);
    const uint16_t last = Start("third.wav");
    ASSERT_TRUE(test::PumpUntil([&] { return notices.size() == 3; }, 30));
    Close(last);
    EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_ABORTED, superseded},
                                            {MCI_NOTIFY_SUCCESSFUL, following},
                                            {MCI_NOTIFY_SUCCESSFUL, last}}));
    ASSERT_TRUE(test::PumpUntil([] { return RunningWavePlayers() == 0; }, 30));
    // Whatever the recorder still holds back.
    EXPECT_TRUE(test::PumpUntil([&] { return SecondsOf(Recorded(), third) > 1.45; }, 30))
        << "the last sound was heard " << SecondsOf(Recorded(), third) << " s";
    EXPECT_GT(SecondsOf(Recorded(), second), 1.45);
    EXPECT_LT(SecondsOf(Recorded(), first), 4.5) << "the superseded sound played on";

    // From the first stream's arrival to the last one's departure, one at least was there.
    const std::regex stream("Event '(new|remove)' on sink-input #[0-9]+");
    std::vector<int> counts;
    auto streamsOverTime = [&] {
        counts.clear();
        std::istringstream lines(ReadBytes(temp / "events.txt"));
        int streams = 0;
        for (std::string line; std::getline(lines, line);) {
            std::smatch event;
            if (std::regex_search(line, event, stream)) {
                counts.push_back(streams += event[1] == "new" ? 1 : -1);
            }
        }
        return counts;
    };
    ASSERT_TRUE(
        test::PumpUntil([&] { return streamsOverTime().size() >= 6 && counts.back() == 0; }, 30))
        << "the streams did not all go:\n"
        << ReadBytes(temp / "events.txt");
    EXPECT_EQ(std::count(counts.begin(), counts.end() - 1, 0), 0)
        << "the server was left without a stream between two sounds:\n"
        << ReadBytes(temp / "events.txt");
}

} // namespace
} // namespace kronvel
