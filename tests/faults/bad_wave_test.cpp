// The chime player given wave files it cannot play: every one ends in the system beep, never a
// crash, and leaves no device, no file and no descriptor open.
#include "sound/chime_player.h"
#include "tests/platform/x11/sound/wave_player_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kronvel {
namespace {

std::string Le32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string Le16(uint16_t v) {
    return {char(v), char(v >> 8)};
}

std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le32(uint32_t(body.size())) + body;
}

std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = uint16_t(channels * bits / 8);
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}

std::string Riff(const std::string& form, const std::string& chunks) {
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + form + chunks;
}

const std::string Samples(4410, '\x10');
const std::string GoodFormat = Chunk("fmt ", Format(1, 1, 22050, 16));
const std::string GoodWave = Riff("WAVE", GoodFormat + Chunk("data", Samples));

struct BadWave {
    const char* Name;
    std::string Bytes;
};

// What the device's own tests leave out: huge sizes, missing chunks, other forms and odd formats.
const BadWave BadWaves[] = {
    {"only the RIFF tag", "RIFF"},
    {"cut inside the RIFF header", GoodWave.substr(0, 10)},
    {"cut right after the format chunk", GoodWave.substr(0, 12 + GoodFormat.size())},
    {"a RIFF file of another form", Riff("AVI ", Chunk("data", Samples))},
    {"no format chunk", Riff("WAVE", Chunk("data", Samples))},
    {"no data chunk", Riff("WAVE", GoodFormat)},
    {"format chunk too short",
     Riff("WAVE", Chunk("fmt ", Format(1, 1, 22050, 16).substr(0, 8)) + Chunk("data", Samples))},
    {"format chunk of a huge size",
     Riff("WAVE", "fmt " + Le32(0xFFFFFFF0) + Format(1, 1, 22050, 16) + Chunk("data", Samples))},
    {"a chunk of a huge size before the format",
     Riff("WAVE", "LIST" + Le32(0xFFFFFF00) + "INFO" + GoodFormat + Chunk("data", Samples))},
    {"zero bits per sample",
     Riff("WAVE", Chunk("fmt ", Format(1, 1, 22050, 0)) + Chunk("data", Samples))},
    {"300 channels",
     Riff("WAVE", Chunk("fmt ", Format(1, 300, 22050, 16)) + Chunk("data", Samples))},
    {"a rate of 4 GHz",
     Riff("WAVE", Chunk("fmt ", Format(1, 1, 0xFFFFFFFF, 16)) + Chunk("data", Samples))},
};

int OpenDescriptors() {
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// The platform itself, except that the beep is counted instead of sounded.
class CountedBeep : public WaveServices {
  public:
    bool MessageBeep(uint32_t type) override {
        EXPECT_EQ(type, 0u);
        ++Beeps;
        return true;
    }
    int Beeps = 0;
};

// The listing finds the file, and it is gone before it can be opened.
class VanishingEntry : public CountedBeep {
  public:
    int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record) override {
        const int result = WaveServices::FindFirstEntry(pattern, attributes, record);
        if (result == 0)
            std::filesystem::remove(record.Name);
        return result;
    }
};

class BadWaveTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        UseBuiltWavePlayer();
        WaitPatientlyOnThePlayer();
        FillDefaults(settings, dir.path.string(), PathStyle::Posix);
        settings.RandomizeWaves = 0;
        // Whatever the wave device keeps for the whole run once it is first used is not a leak.
        Write("warm.wav", "");
        UseWave("warm.wav");
        CountedBeep services;
        ChimePlayer(services).PlayWave(settings, 0);
        std::filesystem::remove(dir / "warm.wav");
    }

    void UseWave(const std::string& name) {
        const std::string path = (dir / name).string();
        ASSERT_LT(path.size(), sizeof settings.WavePath);
        path.copy(settings.WavePath, path.size());
        settings.WavePath[path.size()] = '\0';
    }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    // One chime that must end in one beep, with nothing left open once the player is gone (a
    // listing holds its directory open while it lasts).
    void ExpectOneBeep(CountedBeep& services) {
        const int descriptors = OpenDescriptors();
        {
            ChimePlayer player(services);
            player.PlayWave(settings, 0);
            EXPECT_EQ(services.Beeps, 1);
            EXPECT_EQ(WaveDeviceId, 0);
        }
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }

    TempDir dir;
    Settings settings{};
};

TEST_F(BadWaveTest, EveryBadFileBeepsAndLeavesNothingOpen) {
    for (const BadWave& wave : BadWaves) {
        SCOPED_TRACE(wave.Name);
        Write("bell.wav", wave.Bytes);
        UseWave("bell.wav");
        CountedBeep services;
        ExpectOneBeep(services);
    }
}

// What the bad files are measured against: the same file whole plays without a beep, and so
// does one whose data chunk says more than the file holds (cut short, or written as a stream).
TEST_F(BadWaveTest, TheGoodWavePlays) {
    for (const std::string& wave :
         {GoodWave, Riff("WAVE", GoodFormat + "data" + Le32(0xFFFFFFF0) + Samples)}) {
        Write("bell.wav", wave);
        UseWave("bell.wav");
        CountedBeep services;
        ChimePlayer player(services);
        player.PlayWave(settings, 0);
        EXPECT_EQ(services.Beeps, 0);
        EXPECT_NE(WaveDeviceId, 0);
        player.CloseWave();
    }
}

TEST_F(BadWaveTest, FileGoneBetweenListingAndOpenBeeps) {
    Write("gone.wav", GoodWave);
    UseWave("gone.wav");
    settings.RandomizeWaves = 1;
    VanishingEntry services;
    ExpectOneBeep(services);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.wav"));
}

// The listing takes every kind of entry, directories too.
TEST_F(BadWaveTest, DirectoryListedAsAWaveBeeps) {
    std::filesystem::create_directory(dir / "folder.wav");
    UseWave("folder.wav");
    settings.RandomizeWaves = 1;
    CountedBeep services;
    ExpectOneBeep(services);
}

// The same bad file chime after chime: nothing piles up.
TEST_F(BadWaveTest, RepeatedBadChimesHoldNothing) {
    Write("bell.wav", BadWaves[std::size(BadWaves) - 1].Bytes);
    UseWave("bell.wav");
    CountedBeep services;
    ChimePlayer player(services);
    player.PlayWave(settings, 0);
    const int descriptors = OpenDescriptors();
    for (int chime = 0; chime < 50; ++chime)
        player.PlayWave(settings, 0);
    EXPECT_EQ(services.Beeps, 51);
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

} // namespace
} // namespace kronvel
