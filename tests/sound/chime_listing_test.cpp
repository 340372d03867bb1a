// Randomize: the wave files of the chime file's directory, one per chime, in listing order.
#include "sound/chime_player.h"
#include "tests/sound/chime_test_support.h"
#include "tests/sound/recording_wave_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvel {
namespace {

// An arbitrary handle; no window is created for it.
constexpr HWND Bar = 0x2A;

using Names = std::vector<std::string>;

// Runs the player against scripted directories. The settings name the last file of /snd, so a
// chime that opens A.WAV shows that the listing chose it and not the path.
class ChimeListingTest : public testing::Test {
  protected:
    void SetUp() override {
        // The device id lives outside the player, so it would otherwise carry over from one test
        // to the next.
        WaveDeviceId = 0;
        device.AddDirectory("/snd", {"A.WAV", "B.wav", "C.wav"});
        device.AddDirectory("/other", {"B.wav", "D.wav"});
        device.AddDirectory("/empty", {});
        // The trailing slash marks a subdirectory, which the listing returns but which cannot be
        // opened.
        device.AddDirectory("/mixed", {"A.wav", "x.wav/", "B.wav"});
    }
    void TearDown() override { WaveDeviceId = 0; }

    // Plays `count` chimes, each to its end, and tells what each opened: the name, and
    // "(beep)" after it where the open failed.
    Names Chimes(int count) {
        Names opened;
        for (int i = 0; i < count; ++i) {
            // Cleared for each chime, so after Chimes returns the calls are those of its last
            // chime alone.
            device.Calls.clear();
            player.PlayWave(settings, Bar);
            // When the open fails there is no device to stop and close, so the beep is the last
            // call.
            const bool beeped = device.Calls.back() == "MessageBeep 0";
            opened.push_back(player.WaveFileName + (beeped ? " (beep)" : ""));
            // Ends the chime as the system would, closing the device. Otherwise the next chime
            // would begin with a stop and a close, and the call positions checked in the tests
            // would shift.
            player.OnNotify({.Number = MM_MCINOTIFY,
                             .WParam = MCI_NOTIFY_SUCCESSFUL,
                             .LParam = MakeLong(WaveDeviceId, 0)});
        }
        return opened;
    }

    // Declared before the player, which is built on it, so it is constructed first and destroyed
    // last.
    RecordingWaveServices device;
    ChimePlayer player{device};
    Settings settings = WaveSettings("/snd/C.wav", 1);
};

TEST_F(ChimeListingTest, EachEntryInTurnFromTheFirstWhateverTheNameAndAroundAgain) {
    device.Calls.clear();
    player.PlayWave(settings, Bar);
    // Call 0 is the change of directory, so the search starts in the directory just entered.
    EXPECT_EQ(device.Calls[1], "FindFirstEntry *.wav 0x3F");
    EXPECT_EQ(player.WaveFileName, "A.WAV");
    EXPECT_TRUE(player.WaveSearchStarted);
    EXPECT_EQ(Chimes(4), (Names{"B.wav", "C.wav", "A.WAV", "B.wav"}));
}

TEST_F(ChimeListingTest, RestartAfterTheLastEntryPlaysTheFirstAtOnce) {
    Chimes(3);
    device.Calls.clear();
    player.PlayWave(settings, Bar);
    // Three chimes used up the listing. The fourth still asks for a next entry, gets none, and
    // searches afresh within the same chime.
    EXPECT_EQ(device.Calls[1], "FindNextEntry");
    EXPECT_EQ(device.Calls[2], "FindFirstEntry *.wav 0x3F");
    EXPECT_EQ(player.WaveFileName, "A.WAV");
}

TEST_F(ChimeListingTest, EmptyWavePathPlaysTheCurrentDirectoryOnlyWithRandomize) {
    device.CurrentDirectory = "/snd"; // where an earlier chime left it
    settings = WaveSettings("", 0);
    // Without Randomize the empty name itself is opened, and fails.
    EXPECT_EQ(Chimes(1), Names{" (beep)"});
    settings.RandomizeWaves = 1;
    EXPECT_EQ(Chimes(2), (Names{"A.WAV", "B.wav"}));
}

TEST_F(ChimeListingTest, NoWaveFilesRestartsTheListingAndBeepsAtEveryChime) {
    settings = WaveSettings("/empty/bell.wav", 1);
    EXPECT_EQ(Chimes(2), (Names{" (beep)", " (beep)"}));
    // An empty listing still counts as started, so the second chime first asks for the next entry
    // and then restarts.
    EXPECT_EQ(device.Calls[1], "FindNextEntry");
    EXPECT_EQ(device.Calls[2], "FindFirstEntry *.wav 0x3F");
}

TEST_F(ChimeListingTest, SubdirectoryNamedLikeAWaveFileTakesItsTurnWithABeep) {
    settings = WaveSettings("/mixed/A.wav", 1);
    EXPECT_EQ(Chimes(4), (Names{"A.wav", "x.wav (beep)", "B.wav", "A.wav"}));
}

TEST_F(ChimeListingTest, AfterAMoveTheNewDirectoryStartsItsOwnListing) {
    EXPECT_EQ(Chimes(1), Names{"A.WAV"});
    settings = WaveSettings("/other/D.wav", 1);
    device.Calls.clear();
    player.PlayWave(settings, Bar);
    // The search begins at once, with no request for a next entry from the old directory.
    EXPECT_EQ(device.Calls[1], "FindFirstEntry *.wav 0x3F");
    EXPECT_EQ(player.WaveFileName, "B.wav");
    EXPECT_EQ(Chimes(3), (Names{"D.wav", "B.wav", "D.wav"}));
    // Another name in the same directory is no move: the listing goes on.
    settings = WaveSettings("/other/B.wav", 1);
    // D.wav was the last entry played, so the continued listing wraps around to B.wav; it is not
    // chosen because the settings name it.
    EXPECT_EQ(Chimes(1), Names{"B.wav"});
}

TEST_F(ChimeListingTest, AMoveWhileRandomizeIsOffStartsTheNewListingWhenItIsOnAgain) {
    EXPECT_EQ(Chimes(2), (Names{"A.WAV", "B.wav"}));
    settings = WaveSettings("/other/D.wav", 0);
    // This chime opens the named file without touching the listing, yet the move is noticed: the
    // next random chime starts with B.wav.
    EXPECT_EQ(Chimes(1), Names{"D.wav"});
    settings.RandomizeWaves = 1;
    EXPECT_EQ(Chimes(2), (Names{"B.wav", "D.wav"}));
}

TEST_F(ChimeListingTest, RestartFindingNothingOpensTheNameHeldBefore) {
    EXPECT_EQ(Chimes(3), (Names{"A.WAV", "B.wav", "C.wav"}));
    settings = WaveSettings("/empty/bell.wav", 1);
    // The failed restart leaves C.wav from /snd in place; it is tried in /empty, where it does not
    // exist.
    EXPECT_EQ(Chimes(1), Names{"C.wav (beep)"});
}

TEST_F(ChimeListingTest, SwitchedOffAndOnTheListingGoesOnWhereItStopped) {
    EXPECT_EQ(Chimes(1), Names{"A.WAV"});
    settings.RandomizeWaves = 0;
    EXPECT_EQ(Chimes(2), (Names{"C.wav", "C.wav"}));
    settings.RandomizeWaves = 1;
    // The two chimes in between opened C.wav by name without advancing the listing, which still
    // stood at A.WAV.
    EXPECT_EQ(Chimes(2), (Names{"B.wav", "C.wav"}));
}

TEST_F(ChimeListingTest, FlagWordOtherThanOneIsOff) {
    // Only the value 1 switches Randomize on; 2 must not count as true.
    settings.RandomizeWaves = 2;
    EXPECT_EQ(Chimes(1), Names{"C.wav"});
    EXPECT_FALSE(player.WaveSearchStarted);
}

} // namespace
} // namespace kronvel
