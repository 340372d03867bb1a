// The commands of one chime, its failures, the end-of-playback notification and overlaps.
#include "sound/chime_player.h"
#include "tests/sound/chime_test_support.h"
#include "tests/sound/recording_wave_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvel {
namespace {

// An arbitrary handle, seen again as callback 0x0000002A in the expected play command.
constexpr HWND Bar = 0x2A;

using Calls = std::vector<std::string>;

// The text the recording device writes for an open. The helpers below give the later commands,
// which differ only in the device id.
const std::string OpenBell = "MCI_OPEN 0 0x0202 callback=0x00000000 id=0 reserved=0 type=null "
                             "element=\"bell.wav\" alias=null";
std::string Set(int id) {
    return "MCI_SET " + std::to_string(id) + " 0x0400 callback=0x00000000 format=9";
}
// The only one of these commands with a callback: the window that is to get the notification.
std::string Play(int id) {
    return "MCI_PLAY " + std::to_string(id) + " 0x0001 callback=0x0000002A from=0 to=0";
}
std::string Stop(int id) {
    return "MCI_STOP " + std::to_string(id) + " 0x0002 callback=0x00000000";
}
std::string Close(int id) {
    return "MCI_CLOSE " + std::to_string(id) + " 0x0002 callback=0x00000000";
}

// The device id travels in the low word of LParam and the result code in WParam, the parts the
// player needs to decide whether to close.
Message Notification(uint16_t code, uint16_t deviceId) {
    return {
        .Receiver = Bar, .Number = MM_MCINOTIFY, .WParam = code, .LParam = MakeLong(deviceId, 0)};
}

// Each test starts with no device open and a fresh recorder, whose first device gets id 7. The
// device is declared before the player that uses it.
class ChimePlayerTest : public testing::Test {
  protected:
    void SetUp() override {
        WaveDeviceId = 0;
        device.AddDirectory("/snd", {"bell.wav", "my.bell.wav", "LONGNAME1.WAVE"});
        device.AddDirectory("/", {"bell.wav"});
    }
    void TearDown() override { WaveDeviceId = 0; }

    // Randomize is off, so the file named in the path is the one opened.
    void Chime(std::string_view wavePath) { player.PlayWave(WaveSettings(wavePath, 0), Bar); }

    RecordingWaveServices device;
    ChimePlayer player{device};
};

TEST_F(ChimePlayerTest, SuccessfulChimeOpensSetsAndPlaysWithNotification) {
    Chime("/snd/bell.wav");
    EXPECT_EQ(device.Calls, (Calls{"ChangeDirectory /snd", OpenBell, Set(7), Play(7)}));
    EXPECT_EQ(WaveDeviceId, 7);
    // Both sides are C strings, so addresses are compared: the open parameters point into the
    // player's own name, not at a copy.
    EXPECT_EQ(player.OpenParams.lpstrElementName, player.WaveFileName.c_str());
    EXPECT_EQ(player.WaveSearchStarted, false);
}

TEST_F(ChimePlayerTest, DirectoryEnteredAndNameOpenedForEachFormOfPath) {
    struct Case {
        const char* wavePath;
        const char* directory;
        const char* element;
    };
    // The path is split at its last slash. Dots play no part, and only for a file in the root does
    // the slash stay in the directory.
    const Case cases[] = {
        {"/snd/bell.wav", "/snd", "bell.wav"},
        {"/snd/my.bell.wav", "/snd", "my.bell.wav"},
        {"/snd/LONGNAME1.WAVE", "/snd", "LONGNAME1.WAVE"},
        {"/bell.wav", "/", "bell.wav"}, // the root itself becomes current
        {"bell.wav", "", "bell.wav"},   // no directory: the current one stays
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wavePath);
        device.Calls.clear();
        Chime(c.wavePath);
        // Fatal, as the checks below index the first two calls.
        ASSERT_GE(device.Calls.size(), 2u);
        EXPECT_EQ(device.Calls[0], "ChangeDirectory " + std::string(c.directory));
        EXPECT_NE(device.Calls[1].find("element=\"" + std::string(c.element) + "\""),
                  std::string::npos)
            << device.Calls[1];
        // Without this the next case would begin with the stop and close of this one's device.
        player.CloseWave();
    }
}

TEST_F(ChimePlayerTest, EachFailureBeepsAndClosesWhatWasOpened) {
    struct Case {
        const char* wavePath;
        // The command the device is told to refuse; 0 refuses none, so the missing file alone
        // causes the failure.
        uint16_t failingCommand;
        Calls calls;
    };
    // A failed open leaves nothing to close. Once a device is open, the beep comes first, then the
    // stop and the close.
    const Case cases[] = {
        {"/snd/bell.wav", MCI_OPEN, {"ChangeDirectory /snd", OpenBell, "MessageBeep 0"}},
        {"/snd/missing.wav",
         0,
         {"ChangeDirectory /snd",
          "MCI_OPEN 0 0x0202 callback=0x00000000 id=0 reserved=0 type=null "
          "element=\"missing.wav\" alias=null",
          "MessageBeep 0"}},
        {"/snd/bell.wav",
         MCI_SET,
         {"ChangeDirectory /snd", OpenBell, Set(7), "MessageBeep 0", Stop(7), Close(7)}},
        {"/snd/bell.wav",
         MCI_PLAY,
         {"ChangeDirectory /snd", OpenBell, Set(7), Play(7), "MessageBeep 0", Stop(7), Close(7)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.back());
        device.Calls.clear();
        // Every case expects device 7, though earlier cases have used up ids.
        device.NextDeviceId = 7;
        device.FailingCommand = c.failingCommand;
        Chime(c.wavePath);
        EXPECT_EQ(device.Calls, c.calls);
        EXPECT_EQ(WaveDeviceId, 0);
    }
}

TEST_F(ChimePlayerTest, ChangeDirectoryFailingLeavesTheNameToTheCurrentDirectory) {
    Chime("/snd/bell.wav");
    player.CloseWave();
    device.Calls.clear();
    Chime("/gone/bell.wav");
    // The failed change leaves /snd current, and since it also holds a bell.wav the chime plays
    // from there, on the second device, 8.
    EXPECT_EQ(device.CurrentDirectory, "/snd");
    EXPECT_EQ(device.Calls.back(), Play(8));
}

TEST_F(ChimePlayerTest, TheEndOrTheFailureOfThePlayClosesThePlayingDevice) {
    for (uint16_t code : {MCI_NOTIFY_SUCCESSFUL, MCI_NOTIFY_FAILURE}) {
        SCOPED_TRACE(code);
        Chime("/snd/bell.wav");
        // Read from the player and not assumed, because the second round gets another id.
        const uint16_t id = WaveDeviceId;
        device.Calls.clear();
        player.OnNotify(Notification(code, id));
        EXPECT_EQ(device.Calls, (Calls{Stop(id), Close(id)}));
        EXPECT_EQ(WaveDeviceId, 0);
    }
}

// The system may give a closed device's identifier to the next one it opens: the aborted
// notification of the chime that the new one closed then names the new device.
TEST_F(ChimePlayerTest, AnAbortedOrSupersededPlayLeavesTheDeviceOfItsNumberPlaying) {
    for (uint16_t code : {MCI_NOTIFY_ABORTED, MCI_NOTIFY_SUPERSEDED}) {
        SCOPED_TRACE(code);
        Chime("/snd/bell.wav");
        const uint16_t id = WaveDeviceId;
        device.Calls.clear();
        player.OnNotify(Notification(code, id));
        // The id matches the open device, so it is the code alone that must keep the player from
        // closing it.
        EXPECT_EQ(device.Calls, Calls{});
        EXPECT_EQ(WaveDeviceId, id);
        // Ends the chime so that the next code starts from an idle player.
        player.CloseWave();
    }
}

TEST_F(ChimePlayerTest, NotificationWhileIdleSendsNothing) {
    // Device 0 equals the idle value of WaveDeviceId, and this match must not lead to a stop and
    // close of device 0.
    player.OnNotify(Notification(MCI_NOTIFY_SUCCESSFUL, 0));
    player.OnNotify(Notification(MCI_NOTIFY_ABORTED, 7));
    player.CloseWave();
    EXPECT_EQ(device.Calls, Calls{});
}

TEST_F(ChimePlayerTest, ChimeDueWhileOneStillPlaysClosesTheOldDeviceFirst) {
    Chime("/snd/bell.wav");
    device.Calls.clear();
    Chime("/snd/bell.wav");
    // The old device is closed before anything of the new chime happens, even the change of
    // directory.
    EXPECT_EQ(device.Calls,
              (Calls{Stop(7), Close(7), "ChangeDirectory /snd", OpenBell, Set(8), Play(8)}));
    EXPECT_EQ(WaveDeviceId, 8);
}

TEST_F(ChimePlayerTest, LateNotificationOfAClosedDeviceLeavesTheNewChimePlaying) {
    Chime("/snd/bell.wav");
    Chime("/snd/bell.wav"); // closes device 7, whose aborted notification is still on its way
    device.Calls.clear();
    player.OnNotify(Notification(MCI_NOTIFY_ABORTED, 7));
    EXPECT_EQ(device.Calls, Calls{});
    EXPECT_EQ(WaveDeviceId, 8);
    // After the stale notification was ignored, the one for the current device must still close
    // it.
    player.OnNotify(Notification(MCI_NOTIFY_SUCCESSFUL, 8));
    EXPECT_EQ(device.Calls, (Calls{Stop(8), Close(8)}));
}

} // namespace
} // namespace kronvel
