/*
 * Checks how wave devices open, take a time format, refuse bad input and close through
 * mciSendCommand, and how MessageBeep sounds, with the audio handled by a separate player process.
 * The fixture points SDL at its disk driver and makes a temporary directory the current one, so
 * tests write a wave there and open it by its bare name. Return codes tell whether a command was
 * accepted, and the count of running players tells whether anything was left behind.
 */
#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/messages.h"

#include "tests/platform/contract/system_wave_files.h"
#include "tests/platform/x11/sound/wave_player_program.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

// Each test runs in a process of its own, so each may choose its audio driver.
class SystemWaveOpen : public ::testing::Test {
  protected:
    // A test that needs another driver replaces these variables after this has run, but before its
    // first open or beep.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (temp / "played.raw").c_str(), 1);
        fs::current_path(temp.path);
        UseBuiltWavePlayer();
        WaitPatientlyOnThePlayer();
    }

    // The block starts with identifier 0, so callers can tell from a nonzero id that a device was
    // assigned.
    static uint32_t Open(const char* name, uint16_t& id) {
        MCI_OPEN_PARMS open{0, 0, 0, nullptr, name, nullptr};
        uint32_t result = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
        id = open.wDeviceID;
        return result;
    }

    static uint32_t SetFormat(uint16_t id, uint32_t format) {
        MCI_SET_PARMS set{0, format, 0};
        return mciSendCommand(id, MCI_SET, MCI_SET_TIME_FORMAT, &set);
    }

    static uint32_t Close(uint16_t id) {
        MCI_GENERIC_PARMS generic{0};
        return mciSendCommand(id, MCI_CLOSE, MCI_WAIT, &generic);
    }

    // The arguments land between the null input and the effect, so they hold the output's options
    // and file name: "sox -q -n -t flac flac.wav synth 0.2 sine 440". A missing sox also yields
    // false, as the shell then exits with a nonzero status.
    static bool Sox(const std::string& arguments) {
        return std::system(("sox -q -n " + arguments + " synth 0.2 sine 440").c_str()) == 0;
    }

    // No device is open and no player is left.
    static void ExpectNothingOpen() {
        EXPECT_EQ(Close(1), MCIERR_INVALID_DEVICE_ID);
        EXPECT_EQ(RunningWavePlayers(), 0);
    }

    TempDir temp;
};

TEST_F(SystemWaveOpen, OpensEveryKindOfWaveThatDecodes) {
    // Formats read tag, channels, rate, bits: {1, 2, 22050, 16} is PCM in stereo at 22050 Hz with
    // 16 bits.
    struct Case {
        const char* Name;
        WaveFormat Format;
    } cases[] = {
        {"pcm8.wav", {1, 1, 8000, 8}},    {"pcm16.wav", {1, 2, 22050, 16}},
        {"pcm24.wav", {1, 2, 44100, 24}}, {"pcm32.wav", {1, 1, 48000, 32}},
        {"float.wav", {3, 2, 44100, 32}}, {"alaw.wav", {6, 1, 8000, 8}},
        {"mulaw.wav", {7, 1, 8000, 8}},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        // 4800 bytes make whole frames in each of these formats, for instance 800 frames of 6
        // bytes for pcm24.wav and 600 of 8 for float.wav.
        WriteBytes(temp / c.Name, WaveBytes(c.Format, SoundBytes(4800)));
        names.push_back(c.Name);
    }
    ASSERT_TRUE(Sox("-r 8000 -c 1 -e ms-adpcm msadpcm.wav"));
    ASSERT_TRUE(Sox("-r 11025 -c 2 -e ima-adpcm imaadpcm.wav"));
    names.insert(names.end(), {"msadpcm.wav", "imaadpcm.wav"});
    // The mixed case shows that the extension is matched whatever its case. Index 1 below is the
    // place of pcm16.wav in the table, so the two must move together.
    fs::rename(temp / "pcm16.wav", temp / "PCM16.WaV");
    names[1] = "PCM16.WaV";

    std::vector<uint16_t> ids;
    // All nine devices stay open together, which is what makes the checks for distinct identifiers
    // and one player per device meaningful.
    for (const std::string& name : names) {
        uint16_t id = 0;
        EXPECT_EQ(Open(name.c_str(), id), 0u) << name;
        EXPECT_NE(id, 0) << name;
        ids.push_back(id);
    }
    // std::unique only finds equal neighbours, hence the sort; it returns the end when nothing
    // repeats.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "identifiers repeat";
    EXPECT_EQ(RunningWavePlayers(), int(ids.size())) << "each device has its player";
    for (uint16_t id : ids) {
        EXPECT_EQ(Close(id), 0u);
        EXPECT_EQ(Close(id), MCIERR_INVALID_DEVICE_ID);
    }
    EXPECT_EQ(RunningWavePlayers(), 0);
}

// The sound library and the sound file library live in the player's process, never in this one.
TEST_F(SystemWaveOpen, SoundLibrariesAreLoadedByThePlayerAndNeverHere) {
    // Looks for the libraries among the files mapped into a process, and also expects libsndfile
    // to be present exactly when SDL is.
    auto sdlIn = [](const std::string& process) {
        const std::string maps = ReadBytes("/proc/" + process + "/maps");
        const bool sdl = maps.find("libSDL2") != std::string::npos;
        EXPECT_EQ(maps.find("libsndfile") != std::string::npos, sdl) << "process " << process;
        return sdl;
    };
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(8000 * 2 * 5)));
    uint16_t id = 0;
    ASSERT_EQ(Open("bell.wav", id), 0u);
    MCI_PLAY_PARMS play{0, 0, 0};
    ASSERT_EQ(mciSendCommand(id, MCI_PLAY, 0, &play), 0u);
    // The kernel lists the children of one thread here, separated by spaces, so the player has to
    // be a child of the calling thread. The first entry is taken as its process.
    const std::string players =
        ReadBytes("/proc/self/task/" + std::to_string(gettid()) + "/children");
    ASSERT_FALSE(players.empty());
    EXPECT_TRUE(sdlIn(players.substr(0, players.find(' '))));
    EXPECT_FALSE(sdlIn("self"));
    EXPECT_EQ(Close(id), 0u);
    EXPECT_FALSE(sdlIn("self"));
}

TEST_F(SystemWaveOpen, OpenResolvesTheNameInTheCurrentDirectory) {
    fs::create_directory(temp / "sounds");
    WriteBytes(temp / "sounds" / "bell.wav", WaveBytes({}, SoundBytes(800)));
    uint16_t id = 0;
    // The same name is refused here and accepted after the change of directory, so the lookup
    // follows the directory current at the time of the open.
    EXPECT_NE(RefusalOf("bell.wav"), 0u);
    fs::current_path(temp / "sounds");
    ASSERT_EQ(Open("bell.wav", id), 0u);
    EXPECT_EQ(Close(id), 0u);
}

TEST_F(SystemWaveOpen, FailedOpensLeaveNothingOpen) {
    WaveFormat format;
    std::vector<uint8_t> data = SoundBytes(4000);
    std::string wave = WaveBytes(format, data);
    fs::create_directory(temp / "folder.wav");
    // Opening a pipe for reading normally blocks until a writer comes, so this name would hang a
    // plain open.
    ASSERT_EQ(mkfifo((temp / "pipe.wav").c_str(), 0600), 0); // nothing ever writes to it
    WriteBytes(temp / "text.wav", "This is not a sound at all, only some words.\n");
    WriteBytes(temp / "empty.wav", "");
    WriteBytes(temp / "header-cut.wav", wave.substr(0, 30));
    WriteBytes(temp / "no-samples.wav", WaveBytes(format, {}));
    WriteBytes(temp / "no-channels.wav", WaveBytes({1, 0, 8000, 16}, data));
    WriteBytes(temp / "no-rate.wav", WaveBytes({1, 1, 0, 16}, data));
    WriteBytes(temp / "unknown-coding.wav", WaveBytes({0x55, 1, 8000, 16}, data));
    // These hold the bytes of a valid wave, so only their names can be the reason for the refusal.
    for (const char* other : {"bell.mp3", "bell.wave", "bell", "MY.BEL"}) {
        WriteBytes(temp / other, wave);
    }
    // Sounds that the sound file library reads, but no waves.
    ASSERT_TRUE(Sox("-t aiff aiff.wav"));
    ASSERT_TRUE(Sox("-t flac flac.wav"));
    ASSERT_TRUE(Sox("-t w64 wave64.wav"));
    for (const char* name :
         {"missing.wav", "", "folder.wav", "pipe.wav", "text.wav", "empty.wav", "header-cut.wav",
          "no-samples.wav", "no-channels.wav", "no-rate.wav", "unknown-coding.wav", "aiff.wav",
          "flac.wav", "wave64.wav", "bell.mp3", "bell.wave", "bell", "MY.BEL"}) {
        EXPECT_NE(RefusalOf(name), 0u) << '"' << name << '"';
    }
    ExpectNothingOpen();
}

// A download that stopped plays what it holds, as other players do.
TEST_F(SystemWaveOpen, WavesCutShortOpenAndPlay) {
    WriteBytes(temp / "data-cut.wav", WaveBytes({}, SoundBytes(400), 4000));
    // Many pieces, the last of them ending inside a frame.
    WriteBytes(temp / "frame-cut.wav", WaveBytes({1, 2, 8000, 16}, SoundBytes(70002)));
    for (const char* name : {"data-cut.wav", "frame-cut.wav"}) {
        EXPECT_EQ(RefusalOf(name), 0u) << name;
    }
}

TEST_F(SystemWaveOpen, SetTakesTheThreeTimeFormats) {
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(800)));
    uint16_t id = 0;
    ASSERT_EQ(Open("bell.wav", id), 0u);
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_SAMPLES), 0u);
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_MILLISECONDS), 0u);
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_BYTES), 0u);
    EXPECT_EQ(SetFormat(id, 3), MCIERR_BAD_TIME_FORMAT);
    // The block holds a valid format, but without the flag nothing says that it should be set.
    MCI_SET_PARMS set{0, MCI_FORMAT_SAMPLES, 0};
    EXPECT_NE(mciSendCommand(id, MCI_SET, 0, &set), 0u);
    EXPECT_EQ(Close(id), 0u);
}

TEST_F(SystemWaveOpen, UnknownDevicesAndCommandsFail) {
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(800)));
    uint16_t id = 0;
    ASSERT_EQ(Open("bell.wav", id), 0u);
    MCI_GENERIC_PARMS generic{0};
    MCI_PLAY_PARMS play{0, 0, 0};
    // Only one device is open, so the next number belongs to none.
    uint16_t other = uint16_t(id + 1);
    EXPECT_EQ(SetFormat(other, MCI_FORMAT_SAMPLES), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommand(other, MCI_PLAY, MCI_NOTIFY, &play), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommand(other, MCI_STOP, MCI_WAIT, &generic), MCIERR_INVALID_DEVICE_ID);
    // The device is valid here, so the error can only concern the command.
    EXPECT_EQ(mciSendCommand(id, 0x0850, 0, &generic), MCIERR_UNRECOGNIZED_COMMAND);
    EXPECT_NE(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT, nullptr), 0u);
    EXPECT_EQ(Close(id), 0u);
}

TEST_F(SystemWaveOpen, PlayFailsWithoutSoundOutput) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(800)));
    uint16_t id = 0;
    // Opening and setting the format succeed without an output; the missing driver shows only at
    // the play.
    ASSERT_EQ(Open("bell.wav", id), 0u);
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_SAMPLES), 0u);
    MCI_PLAY_PARMS play{1, 0, 0};
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_NOTIFY, &play), MCIERR_HARDWARE);
    EXPECT_EQ(Close(id), 0u);
    EXPECT_EQ(RunningWavePlayers(), 0);
    EXPECT_FALSE(MessageBeep(0)); // no sound output, and no display for the bell
    EXPECT_EQ(RunningWavePlayers(), 0);
}

// Without a sound server or a sound card every chime fails, and says nothing on standard error,
// which a bar started at login writes into the user's journal: the beep is its word.
TEST_F(SystemWaveOpen, NoSoundOutputWritesNothingToStandardError) {
    // With no driver named, SDL tries those it has, so PulseAudio and ALSA are each pointed at
    // something that does not exist.
    unsetenv("SDL_AUDIODRIVER");
    setenv("PULSE_SERVER", "unix:/nonexistent", 1);
    setenv("ALSA_CARD", "99", 1);
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(800)));
    const int kept = dup(STDERR_FILENO);
    const int written = open((temp / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Replacing the descriptor itself also catches what libraries and child processes write, which
    // redirecting a C++ stream would miss.
    dup2(written, STDERR_FILENO);
    const uint32_t refusal = RefusalOf("bell.wav");
    const bool beeped = MessageBeep(0);
    // Standard error stays redirected until the players are gone, so their last words are caught
    // too. The results are kept in variables and checked once it is restored.
    for (int wait = 0; RunningWavePlayers() != 0 && wait < 1000; ++wait) {
        PumpMessages(0.01);
    }
    dup2(kept, STDERR_FILENO);
    close(written);
    close(kept);
    EXPECT_EQ(refusal, MCIERR_HARDWARE);
    EXPECT_FALSE(beeped); // no sound output, and no display for the bell
    EXPECT_EQ(RunningWavePlayers(), 0);
    EXPECT_EQ(ReadBytes(temp / "stderr.txt"), "");
}

TEST_F(SystemWaveOpen, BeepSoundsAToneAndItsPlayerEnds) {
    EXPECT_TRUE(MessageBeep(0));
    // The beep returns before its player has ended, and the recording is read only after that. The
    // bound of 1000 rounds keeps a stuck player from hanging the test.
    for (int wait = 0; RunningWavePlayers() != 0 && wait < 1000; ++wait) {
        PumpMessages(0.01);
    }
    ASSERT_EQ(RunningWavePlayers(), 0);

    std::string played = ReadBytes(temp / "played.raw");
    int16_t peak = 0;
    std::size_t sounding = 0;
    for (std::size_t at = 0; at + 1 < played.size(); at += 2) {
        // Joins two bytes, low one first: 0x10 and 0x27 give 0x2710, or 10000. The casts to
        // uint8_t keep a low byte of 0x80 or more from spreading its sign over the high one.
        int16_t sample = int16_t(uint8_t(played[at]) | uint8_t(played[at + 1]) << 8);
        peak = std::max<int16_t>(peak, sample);
        // Counts nonzero samples, so silence around the tone does not help to reach the 2205 asked
        // for below.
        sounding += sample != 0;
    }
    EXPECT_GT(peak, 5000);
    EXPECT_GT(sounding, 22050u / 10); // a tenth of a second at least
}

} // namespace
} // namespace kronvel
