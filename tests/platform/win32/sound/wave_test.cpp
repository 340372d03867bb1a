#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/win32/sound/wave_devices.h"
#include "platform/win32/system/windows_api.h"
#include "platform/window.h"

#include "tests/platform/contract/system_wave_files.h"
#include "tests/platform/contract/system_wave_notices.h"
#include "tests/support/pump_until.h"

#include <chrono>
#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

uint32_t Open(const char* name, uint16_t& id) {
    MCI_OPEN_PARMS open{0, 0, 0, nullptr, name, nullptr};
    const uint32_t result = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
    id = open.wDeviceID;
    return result;
}

uint32_t SetFormat(uint16_t id, uint32_t format, uint32_t flags = MCI_SET_TIME_FORMAT) {
    MCI_SET_PARMS set{0, format, 0};
    return mciSendCommand(id, MCI_SET, flags, &set);
}

// The wave player programs that run now, each holding a device.
int RunningPlayers() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W process{};
    process.dwSize = sizeof process;
    int players = 0;
    for (bool more = Process32FirstW(snapshot, &process); more;
         more = Process32NextW(snapshot, &process)) {
        players += _wcsicmp(process.szExeFile, L"kronvel-wave-player.exe") == 0;
    }
    CloseHandle(snapshot);
    return players;
}

// Half a second of 16-bit mono sound at 8000 samples a second, unless told otherwise.
std::string Wave(double seconds = 0.5) {
    return WaveBytes({}, SoundBytes(std::size_t(8000 * 2 * seconds)));
}

// The real multimedia system, through a sound server of the test's own or without any output;
// the notices come to a window object through its native window and its message queue.
class SystemWave : public WaveNoticeTest {
  protected:
    explicit SystemWave(bool soundOutput = true) : soundOutput(soundOutput) {}

    void SetUp() override {
        // What the devices answer, not how soon: each starts a program of its own first, which
        // on a busy machine takes longer than the bar waits.
        UseLongestWait(10000);
        WaveNoticeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(waveOutGetNumDevs() != 0, soundOutput)
            << (soundOutput ? "no sound output: is the sound server there?" : "a sound output");
    }

    // Every device that a test opened has been closed, and its program goes with it.
    void TearDown() override {
        EXPECT_TRUE(test::PumpUntil([] { return RunningPlayers() == 0; }))
            << RunningPlayers() << " wave player programs left";
    }

    uint16_t OpenChime(const std::string& bytes) {
        WriteBytes(temp / "chime.wav", bytes);
        uint16_t id = 0;
        EXPECT_EQ(Open("chime.wav", id), 0u);
        EXPECT_EQ(SetFormat(id, MCI_FORMAT_SAMPLES), 0u);
        return id;
    }

    static void Pump(int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 50) {
            PumpMessages(0.05);
        }
    }

    const bool soundOutput;
};

TEST_F(SystemWave, OpensWavesByTheirExtensionInAnyLetterCase) {
    std::vector<uint16_t> ids;
    for (const char* name : {"chime.wav", "Bell.WAV", "Grandfather clock.wav", "Gong-é.WaV"}) {
        WriteBytes(temp / name, Wave());
        uint16_t id = 0;
        EXPECT_EQ(Open(name, id), 0u) << name;
        EXPECT_NE(id, 0) << name;
        ids.push_back(id);
    }
    for (uint16_t id : ids) {
        EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
        EXPECT_EQ(Send(id, MCI_CLOSE), MCIERR_INVALID_DEVICE_ID);
    }
}

TEST_F(SystemWave, OpenResolvesTheNameInTheCurrentDirectory) {
    fs::create_directory(temp / "sounds");
    WriteBytes(temp / "sounds" / "bell.wav", Wave());
    uint16_t id = 0;
    EXPECT_EQ(Open("bell.wav", id), MCIERR_FILE_NOT_FOUND);
    fs::current_path(temp / "sounds");
    ASSERT_EQ(Open("bell.wav", id), 0u);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
}

TEST_F(SystemWave, FailedOpensGiveNoDevice) {
    const std::string wave = Wave();
    fs::create_directory(temp / "folder.wav");
    WriteBytes(temp / "text.wav", "This is not a sound at all, only some words.\n");
    WriteBytes(temp / "empty.wav", "");
    WriteBytes(temp / "header-cut.wav", wave.substr(0, 30));
    WriteBytes(temp / "bell.wave", wave);
    WriteBytes(temp / "bell", wave);
    struct Case {
        const char* Name;
        uint32_t Result;
    } cases[] = {
        {"missing.wav", MCIERR_FILE_NOT_FOUND},    {"folder.wav", MCIERR_FILE_NOT_FOUND},
        {"text.wav", MCIERR_INVALID_FILE},         {"empty.wav", MCIERR_INVALID_FILE},
        {"header-cut.wav", MCIERR_INVALID_FILE},   {"", MCIERR_EXTENSION_NOT_FOUND},
        {"bell.wave", MCIERR_EXTENSION_NOT_FOUND}, {"bell", MCIERR_EXTENSION_NOT_FOUND},
    };
    for (const Case& c : cases) {
        uint16_t id = 0;
        EXPECT_EQ(Open(c.Name, id), c.Result) << '"' << c.Name << '"';
        EXPECT_EQ(id, 0) << '"' << c.Name << '"';
    }
}

TEST_F(SystemWave, SetTakesTheTimeFormatsOfAWave) {
    uint16_t id = OpenChime(Wave());
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_MILLISECONDS), 0u);
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_BYTES), 0u);
    EXPECT_EQ(SetFormat(id, 3), MCIERR_BAD_TIME_FORMAT); // frames: a wave has none
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
}

TEST_F(SystemWave, UnknownDevicesCommandsAndBlocksFail) {
    uint16_t id = OpenChime(Wave());
    const uint16_t other = uint16_t(id + 1);
    MCI_PLAY_PARMS play{0, 0, 0};
    EXPECT_EQ(SetFormat(other, MCI_FORMAT_SAMPLES), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommand(other, MCI_PLAY, MCI_NOTIFY, &play), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(Send(other, MCI_STOP), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommand(id, 0x0850, 0, &play), MCIERR_UNRECOGNIZED_COMMAND);
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, nullptr),
              MCIERR_NULL_PARAMETER_BLOCK);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
}

TEST_F(SystemWave, PlaysTheWholeSoundThenNotifiesOnce) {
    // A wave whose data is cut short plays the samples it has.
    for (const std::string& bytes : {Wave(), WaveBytes({}, SoundBytes(4000), 16000)}) {
        notices.clear();
        uint16_t id = OpenChime(bytes);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Play(id), 0u);
        ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty(); }));
        const auto played = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_SUCCESSFUL, id}}));
        EXPECT_GE(played, std::chrono::milliseconds(bytes.size() / 16 - 50)); // not before its end
        EXPECT_EQ(Send(id, MCI_STOP), 0u);
        EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
        Pump(500); // a notice too many would be seen
        EXPECT_EQ(notices.size(), 1u);
    }
}

TEST_F(SystemWave, StopOrCloseBeforeTheEndAbortsOnce) {
    for (uint16_t command : {MCI_STOP, MCI_CLOSE}) {
        notices.clear();
        uint16_t id = OpenChime(Wave(5));
        ASSERT_EQ(Play(id), 0u);
        Pump(200);
        EXPECT_EQ(Send(id, command), 0u);
        EXPECT_EQ(Send(id, MCI_CLOSE), command == MCI_STOP ? 0u : MCIERR_INVALID_DEVICE_ID);
        ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty(); }));
        Pump(500); // a notice too many would be seen
        EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_ABORTED, id}}));
    }
}

// Without a block the system answers for itself, but in the device's turn: a stop or close does
// not overtake the play that was sent before it and may still be starting.
TEST_F(SystemWave, CommandsWithoutABlockKeepTheirTurn) {
    for (uint16_t command : {MCI_STOP, MCI_CLOSE}) {
        notices.clear();
        uint16_t id = OpenChime(Wave(5));
        ASSERT_EQ(Play(id), 0u);
        EXPECT_EQ(mciSendCommand(id, command, MCI_WAIT, nullptr), 0u);
        ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty(); }));
        EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_ABORTED, id}}));
        EXPECT_EQ(Send(id, MCI_CLOSE), command == MCI_STOP ? 0u : MCIERR_INVALID_DEVICE_ID);
    }
}

// Windows calls the first play superseded; Wine calls it aborted.
TEST_F(SystemWave, PlayAgainEndsTheFirstOnce) {
    uint16_t id = OpenChime(Wave(0.5));
    ASSERT_EQ(Play(id), 0u);
    ASSERT_EQ(Play(id), 0u);
    ASSERT_TRUE(test::PumpUntil([&] { return notices.size() == 2; }));
    EXPECT_TRUE(notices[0].Code == MCI_NOTIFY_SUPERSEDED || notices[0].Code == MCI_NOTIFY_ABORTED)
        << notices[0].Code;
    EXPECT_EQ(notices[1], (Notice{MCI_NOTIFY_SUCCESSFUL, id}));
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
}

// A play from where the last one ended, of a sound without samples, or from a place to itself.
TEST_F(SystemWave, APlayOfNothingNotifiesItsEnd) {
    struct Case {
        const char* What;
        std::string Bytes;
        bool PlayedBefore;
        uint32_t Flags;
    } cases[] = {
        {"again after the end", Wave(0.25), true, MCI_NOTIFY},
        {"no samples", WaveBytes({}, {}), false, MCI_NOTIFY},
        {"from a place to itself", Wave(0.25), false, MCI_NOTIFY | MCI_FROM | MCI_TO},
    };
    for (const Case& c : cases) {
        notices.clear();
        uint16_t id = OpenChime(c.Bytes);
        if (c.PlayedBefore) {
            ASSERT_EQ(Play(id), 0u) << c.What;
            ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty(); })) << c.What;
            notices.clear();
        }
        MCI_PLAY_PARMS play{MakeLong(window.HWindow, 0), 1000, 1000};
        ASSERT_EQ(mciSendCommand(id, MCI_PLAY, c.Flags, &play), 0u) << c.What;
        ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty(); })) << c.What;
        Pump(300); // a notice too many would be seen
        EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_SUCCESSFUL, id}})) << c.What;
        EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    }
}

// As the bar meets them at its first chime, whose program has not started within the bar's wait:
// every command succeeds for it, and how the play went comes as its notice.
TEST_F(SystemWave, AnswersThatComeLateComeAsThePlaysNotice) {
    UseLongestWait(0);
    WriteBytes(temp / "chime.wav", Wave(0.25));
    const struct Case {
        const char* Name;
        uint16_t Notice;
    } cases[] = {{"chime.wav", MCI_NOTIFY_SUCCESSFUL}, {"missing.wav", MCI_NOTIFY_FAILURE}};
    for (const Case& c : cases) {
        notices.clear();
        uint16_t id = 0;
        ASSERT_EQ(Open(c.Name, id), 0u) << c.Name;
        EXPECT_NE(id, 0) << c.Name;
        EXPECT_EQ(SetFormat(id, MCI_FORMAT_SAMPLES), 0u) << c.Name;
        EXPECT_EQ(Play(id), 0u) << c.Name;
        ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty(); })) << c.Name;
        Pump(300); // a notice too many would be seen
        EXPECT_EQ(notices, (std::vector<Notice>{{c.Notice, id}})) << c.Name;
        // The device's own answer, once it has come in time: none, where the open failed.
        const uint32_t closed = Send(id, MCI_CLOSE);
        EXPECT_TRUE(closed == 0 ||
                    (c.Notice == MCI_NOTIFY_FAILURE && closed == MCIERR_INVALID_DEVICE_ID))
            << c.Name << ": " << closed;
        EXPECT_EQ(Send(id, MCI_CLOSE), MCIERR_INVALID_DEVICE_ID) << c.Name;
    }
}

TEST_F(SystemWave, NoNoticeWithoutTheNotifyFlagOrWithoutAPlay) {
    uint16_t played = OpenChime(Wave(0.25));
    WriteBytes(temp / "idle.wav", Wave());
    uint16_t idle = 0;
    ASSERT_EQ(Open("idle.wav", idle), 0u);
    ASSERT_EQ(Play(played, 0), 0u);
    Pump(500);
    EXPECT_EQ(Send(idle, MCI_STOP), 0u);
    EXPECT_EQ(Send(idle, MCI_CLOSE), 0u);
    EXPECT_EQ(Send(played, MCI_CLOSE), 0u);
    Pump(500); // a notice too many would be seen
    EXPECT_TRUE(notices.empty());
}

// Run without a sound server: the system has no wave output at all.
class SystemWaveWithoutOutput : public SystemWave {
  protected:
    SystemWaveWithoutOutput() : SystemWave(false) {}
};

// Wine would start the play and tell of the missing output in a failure notice afterwards.
TEST_F(SystemWaveWithoutOutput, PlayFailsAtOnce) {
    uint16_t id = OpenChime(Wave());
    EXPECT_EQ(Play(id), MCIERR_HARDWARE);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    EXPECT_TRUE(MessageBeep(0));
}

TEST_F(SystemWaveWithoutOutput, NothingIsNotified) {
    uint16_t id = OpenChime(Wave());
    EXPECT_NE(Play(id), 0u);
    EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
    Pump(500); // a notice too many would be seen
    EXPECT_TRUE(notices.empty());
}

} // namespace
} // namespace kronvel
