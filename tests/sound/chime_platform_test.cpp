// The chime player on the platform itself: a real directory listing, and the real wave device
// through SDL's dummy driver.
#include "sound/chime_player.h"
#include "tests/platform/x11/sound/wave_player_program.h"
#include "tests/sound/chime_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

// An arbitrary handle; nothing here depends on a real window.
constexpr HWND Bar = 0x2A;

// Half a second of a quiet 8 kHz tone, 16-bit mono PCM.
void WriteWave(const fs::path& path) {
    // 4000 samples, which make 8000 bytes of data.
    constexpr uint32_t Rate = 8000, Samples = Rate / 2;
    std::ofstream file(path, std::ios::binary);
    // Writes the lowest byte first, as the format wants: 8000 in four bytes becomes 40 1F 00 00
    // (hex).
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(char(value >> (8 * i) & 0xFF));
    };
    file << "RIFF";
    // The size counts the 36 header bytes after this field and the data: 8036 here, in a file of
    // 8044 bytes.
    put(36 + 2 * Samples, 4);
    file << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(Rate, 4), put(2 * Rate, 4), put(2, 2), put(16, 2);
    file << "data";
    put(2 * Samples, 4);
    // Eight samples up and eight down make a square wave of 500 Hz; 0xFC00 is -1024 as a signed
    // 16-bit sample.
    for (uint32_t i = 0; i < Samples; ++i)
        put(i % 16 < 8 ? 0x0400 : 0xFC00, 2);
}

// The real directories, and a wave device that opens any file there is.
class RecordingOpens : public WaveServices {
  public:
    uint32_t mciSendCommand(uint16_t, uint16_t command, uint32_t, void* params) override {
        // Other commands succeed unrecorded, so the tests see only opens and beeps.
        if (command != MCI_OPEN)
            return 0;
        auto& open = *static_cast<MCI_OPEN_PARMS*>(params);
        // Recorded before the check, so failed opens are listed too. The name is relative and
        // resolves against the directory the player has made current.
        Opened.push_back(open.lpstrElementName);
        if (!fs::is_regular_file(open.lpstrElementName))
            return 1;
        // Must not be 0, which in WaveDeviceId means that nothing is open.
        open.wDeviceID = 1;
        return 0;
    }
    bool MessageBeep(uint32_t) override {
        // Marks the latest open as failed, so an open must have come before the beep.
        Opened.back() += " (beep)";
        return true;
    }
    std::vector<std::string> Opened;
};

class ChimePlatformTest : public testing::Test {
  protected:
    void SetUp() override {
        WaveDeviceId = 0;
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "kronvel-chimes-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Root = pattern;
        Sounds = Root / "sounds";
        // A directory whose name matches the wave pattern, to take a turn and fail to open.
        fs::create_directories(Sounds / "sub.wav");
        fs::create_directories(Root / "elsewhere");
        WriteWave(Sounds / "A.wav");
        WriteWave(Sounds / "b.WAV");
        std::ofstream(Sounds / "notes.txt") << "not a chime";
        // Starting outside Sounds shows that it is the player that enters it.
        fs::current_path(Root / "elsewhere");
    }
    void TearDown() override {
        WaveDeviceId = 0;
        // The player may have left the process inside Root, so it moves out before the tree is
        // removed.
        fs::current_path("/");
        fs::remove_all(Root);
    }

    fs::path Root, Sounds;
};

TEST_F(ChimePlatformTest, ListingOfTheWaveDirectoryTakesEveryEntryInTurn) {
    RecordingOpens device;
    ChimePlayer player(device);
    // The named file does not exist: with Randomize on, only its directory matters.
    const Settings settings = WaveSettings((Sounds / "none.wav").string(), 1);
    for (int chime = 0; chime < 4; ++chime) {
        player.PlayWave(settings, Bar);
        player.CloseWave();
    }
    EXPECT_EQ(fs::current_path(), Sounds);
    ASSERT_EQ(device.Opened.size(), 4u);
    // A real directory lists its entries in no fixed order, so the first three are compared as a
    // set. The fourth must repeat the first, whichever that was.
    EXPECT_EQ(std::set<std::string>(device.Opened.begin(), device.Opened.begin() + 3),
              (std::set<std::string>{"A.wav", "b.WAV", "sub.wav (beep)"}));
    EXPECT_EQ(device.Opened[3], device.Opened[0]);
}

TEST_F(ChimePlatformTest, ChimePlaysOnTheWaveDeviceUntilClosed) {
    // Set before the first open, so that SDL finds it when it starts its audio and needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    UseBuiltWavePlayer();
    ChimePlayer player;
    player.PlayWave(WaveSettings((Sounds / "A.wav").string(), 0), Bar);
    EXPECT_NE(WaveDeviceId, 0);
    player.CloseWave();
    EXPECT_EQ(WaveDeviceId, 0);

    // A file that exists but holds no wave data must leave no device open.
    player.PlayWave(WaveSettings((Sounds / "notes.txt").string(), 0), Bar);
    EXPECT_EQ(WaveDeviceId, 0);
}

} // namespace
} // namespace kronvel
