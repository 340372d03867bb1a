#include "platform/mci.h"
#include "platform/window.h"

#include "tests/platform/contract/system_wave_files.h"
#include "tests/platform/contract/system_wave_notices.h"
#include "tests/platform/x11/sound/wave_player_program.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace kronvel {
namespace {

// Playback through SDL's disk driver, which writes what it plays to a file; the notifications
// come to a real window through its message queue.
class SystemWavePlay : public WaveNoticeTest {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (temp / "played.raw").c_str(), 1);
        UseBuiltWavePlayer();
        WaveNoticeTest::SetUp();
    }

    // The player of a sound that is over keeps its device a while for the next sound; each test
    // starts with none.
    void TearDown() override {
        EXPECT_TRUE(PumpUntil([] { return RunningWavePlayers() == 0; }));
    }

    uint16_t Open(const WaveFormat& format, const std::vector<uint8_t>& data) {
        WriteBytes(temp / "chime.wav", WaveBytes(format, data));
        MCI_OPEN_PARMS open{0, 0, 0, nullptr, "chime.wav", nullptr};
        EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
        MCI_SET_PARMS set{0, MCI_FORMAT_SAMPLES, 0};
        EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_SET, MCI_SET_TIME_FORMAT, &set), 0u);
        return open.wDeviceID;
    }

    bool PumpUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 300 && !done(); ++round) {
            PumpMessages(0.05);
        }
        return done();
    }

    // The processes of the players, by id, as the kernel lists this thread's children.
    static std::string Players() {
        return ReadBytes("/proc/self/task/" + std::to_string(gettid()) + "/children");
    }

    // The bytes of the sound that reached the device.
    std::size_t PlayedOf(const std::vector<uint8_t>& data) {
        const std::string played = ReadBytes(temp / "played.raw");
        const std::size_t start = std::min(played.find_first_not_of('\0'), played.size());
        std::size_t count = 0;
        while (start + count < played.size() && count < data.size() &&
               uint8_t(played[start + count]) == data[count]) {
            ++count;
        }
        return count;
    }

    // Lets whatever is still under way arrive, so that a notice too many would be seen.
    void PumpAWhile() {
        for (int round = 0; round < 10; ++round) {
            PumpMessages(0.05);
        }
    }
};

TEST_F(SystemWavePlay, PlaysTheWholeFileThenNotifiesOnceAndLetsTheDeviceGo) {
    struct Case {
        WaveFormat Format;
        char Silence;
    } cases[] = {
        {{1, 1, 8000, 8}, char(0x80)},
        {{1, 2, 22050, 16}, 0},
        {{1, 1, 16000, 32}, 0},
        {{3, 2, 11025, 32}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tag " << c.Format.Tag << ", " << c.Format.Bits << " bits");
        notices.clear();
        std::vector<uint8_t> data =
            SoundBytes(c.Format.Rate / 2 * c.Format.Channels * c.Format.Bits / 8);
        uint16_t id = Open(c.Format, data);
        ASSERT_EQ(Play(id), 0u);
        EXPECT_EQ(RunningWavePlayers(), 1);

        ASSERT_TRUE(PumpUntil([&] { return !notices.empty(); }));
        EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_SUCCESSFUL, id}}));
        EXPECT_EQ(Send(id, MCI_STOP), 0u);
        EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
        // No sound follows: the player closes its device after a while of silence.
        ASSERT_TRUE(PumpUntil([] { return RunningWavePlayers() == 0; }));
        EXPECT_EQ(Players(), "");
        PumpAWhile();
        EXPECT_EQ(notices.size(), 1u);

        // The device plays silence until it is started, and after the end until it is closed;
        // the sound's own bytes are never silence.
        std::string played = ReadBytes(temp / "played.raw");
        std::size_t start = std::min(played.find_first_not_of(c.Silence), played.size());
        EXPECT_EQ(played.substr(start, data.size()), std::string(data.begin(), data.end()));
        EXPECT_EQ(played.find_first_not_of(c.Silence, start + data.size()), std::string::npos);
    }
}

// The sound ends at once; its player goes once it has played a while of silence.
TEST_F(SystemWavePlay, StopBeforeTheEndAbortsOnce) {
    const std::vector<uint8_t> data = SoundBytes(8000 * 2 * 5);
    uint16_t id = Open({}, data);
    ASSERT_EQ(Play(id), 0u);
    EXPECT_EQ(Send(id, MCI_STOP), 0u);
    EXPECT_EQ(Send(id, MCI_STOP), 0u);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    ASSERT_TRUE(PumpUntil([&] { return !notices.empty(); }));
    ASSERT_TRUE(PumpUntil([] { return RunningWavePlayers() == 0; }));
    EXPECT_EQ(Players(), "");
    EXPECT_LT(PlayedOf(data), data.size() / 2);
    EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_ABORTED, id}}));
}

TEST_F(SystemWavePlay, CloseWhilePlayingAbortsOnce) {
    const std::vector<uint8_t> data = SoundBytes(8000 * 2 * 5);
    uint16_t id = Open({}, data);
    ASSERT_EQ(Play(id), 0u);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    ASSERT_TRUE(PumpUntil([&] { return !notices.empty(); }));
    ASSERT_TRUE(PumpUntil([] { return RunningWavePlayers() == 0; }));
    EXPECT_EQ(Players(), "");
    EXPECT_LT(PlayedOf(data), data.size() / 2);
    EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_ABORTED, id}}));
}

// A player that dies, whatever the cause, still ends its playback with one notice.
TEST_F(SystemWavePlay, APlayerThatDiesNotifiesFailureOnce) {
    uint16_t id = Open({}, SoundBytes(8000 * 2 * 5));
    ASSERT_EQ(Play(id), 0u);
    const std::string players = Players();
    ASSERT_FALSE(players.empty());
    kill(std::stoi(players), SIGKILL);
    ASSERT_TRUE(PumpUntil([&] { return !notices.empty(); }));
    EXPECT_EQ(RunningWavePlayers(), 0);
    EXPECT_EQ(Send(id, MCI_STOP), 0u);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    PumpAWhile();
    EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_FAILURE, id}}));
}

// A file on a path that does not answer, as the player's program that never answers stands for:
// the open and the play do not wait for it, and it is given up with a failure notice.
TEST_F(SystemWavePlay, APlayerThatNeverAnswersIsGivenUpWithAFailureNotice) {
    const std::filesystem::path silent = temp / "silent-player";
    WriteBytes(silent, "#!/bin/sh\nexec sleep 600\n");
    std::filesystem::permissions(silent, std::filesystem::perms::owner_all);
    UseWavePlayerProgram(silent.string());
    uint16_t id = Open({}, SoundBytes(800));
    ASSERT_NE(id, 0);
    ASSERT_EQ(Play(id), 0u);
    const std::string player = Players();
    ASSERT_FALSE(player.empty());
    ASSERT_TRUE(PumpUntil([&] { return !notices.empty(); }));
    EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_FAILURE, id}}));
    // Only the beep's own player may run now.
    EXPECT_EQ(Players().find(player), std::string::npos) << "the player is left running";
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
}

TEST_F(SystemWavePlay, PlayAgainSupersedesTheFirst) {
    uint16_t id = Open({}, SoundBytes(8000 * 2 / 4));
    ASSERT_EQ(Play(id), 0u);
    ASSERT_EQ(Play(id), 0u);
    ASSERT_TRUE(PumpUntil([&] { return notices.size() == 2; }));
    EXPECT_EQ(notices,
              (std::vector<Notice>{{MCI_NOTIFY_SUPERSEDED, id}, {MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
}

TEST_F(SystemWavePlay, NoNoticeWithoutTheNotifyFlagOrWithoutAPlay) {
    uint16_t played = Open({}, SoundBytes(8000 * 2 / 4));
    uint16_t idle = Open({}, SoundBytes(800));
    ASSERT_EQ(Play(played, 0), 0u);
    // The played one ends; the other keeps its sound ready until it is closed.
    ASSERT_TRUE(PumpUntil([] { return RunningWavePlayers() == 1; }));
    EXPECT_EQ(Send(idle, MCI_STOP), 0u);
    EXPECT_EQ(Send(idle, MCI_CLOSE), 0u);
    EXPECT_EQ(Send(played, MCI_CLOSE), 0u);
    PumpAWhile();
    EXPECT_TRUE(notices.empty());
}

} // namespace
} // namespace kronvel
