// Whatever "kv.cfg" holds, the loader either takes its first 128 bytes or stops with 100, and
// what it hands on is safe for every reader of the settings.
#include "core/config_record.h"
#include "core/status_line.h"
#include "core/status_pass.h"
#include "core/wave_path.h"
#include "tests/faults/child_process.h"
#include "tests/support/temp_dir.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

namespace kronvel {
namespace {

using Bytes = std::vector<uint8_t>;

// Random bytes, often with the zero bytes and the ones and zeros of real records, so that the
// flag words and the ends of the texts take every form.
Bytes RandomFile(std::mt19937& random, std::size_t size) {
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
    Bytes bytes(size);
    for (uint8_t& b : bytes) {
        switch (kind(random)) {
        case 0:
            b = 0;
            break;
        case 1:
            b = 1;
            break;
        default:
            b = uint8_t(byte(random));
            break;
        }
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

uint16_t Word(const Bytes& bytes, std::size_t at) {
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// A text field as a reader must see it: ended inside its width, its bytes those of the record.
template <std::size_t Size>
void ExpectText(const char (&field)[Size], const Bytes& bytes, std::size_t at) {
    const std::size_t length = strnlen(field, Size);
    ASSERT_LT(length, Size) << "text at " << at << " has no end inside its field";
    EXPECT_EQ(0, std::memcmp(field, bytes.data() + at, length)) << "text at " << at;
}

void ExpectLoaded(const Settings& s, const Bytes& bytes) {
    const uint16_t flags[] = {s.ShowDate,    s.ShowMonth,  s.ShowDay,          s.ShowTime,
                              s.ShowAmPm,    s.ShowMemory, s.ShowLargestBlock, s.ChimeOff,
                              s.ChimeHourly, s.ChimeEvery, s.RandomizeWaves,   s.AlwaysOnTop};
    for (std::size_t i = 0; i < std::size(flags); ++i)
        EXPECT_EQ(flags[i], Word(bytes, 2 * i)) << "flag word " << i;
    ExpectText(s.IntervalText, bytes, 24);
    ExpectText(s.WavePath, bytes, 30);
    EXPECT_EQ(s.WindowX, int16_t(Word(bytes, 100)));
    EXPECT_EQ(s.WindowY, int16_t(Word(bytes, 102)));
}

class IgnoreCalls final : public PassCalls {
  public:
    void DrawLine() override {}
    void PlayWave() override {}
};

// Everything the bar does with freshly loaded settings before any user input.
void UseSettings(const Settings& settings) {
    StatusState state;
    IgnoreCalls calls;
    for (uint16_t minute : {0, 15, 59}) {
        const ClockReading reading{6, 12, 31, 23, minute};
        RunPass(state, reading, 1'000'000 + minute, 500'000, settings, calls);
    }
    SplitPath(settings.WavePath, PathStyle::Posix);
}

TEST(SettingsFileRandom, EveryFileLoadsOrStopsWith100) {
    TempDir dir;
    std::mt19937 random(20260503);
    std::uniform_int_distribution<std::size_t> size(0, 300);
    int loaded = 0, stopped = 0;
    for (int input = 0; input < 2000 && !HasFailure(); ++input) {
        const Bytes bytes = RandomFile(random, size(random));
        WriteFile(dir / "kv.cfg", bytes);
        SCOPED_TRACE(testing::Message() << "input " << input << " of " << bytes.size() << " bytes");
        if (bytes.size() < RecordSize) {
            const ChildEnd end = RunInChild([&] {
                Settings settings{};
                LoadSettingsFile(dir.path.string(), settings);
            });
            EXPECT_EQ(end.ExitCode, 100) << end.Errors;
            EXPECT_NE(end.Errors.find("Runtime error 100 at "), std::string::npos) << end.Errors;
            ++stopped;
            continue;
        }
        // On the heap at its exact size, so a write past the record is caught.
        auto settings = std::make_unique<Settings>();
        FillDefaults(*settings, dir.path.string(), PathStyle::Posix);
        LoadSettingsFile(dir.path.string(), *settings);
        ExpectLoaded(*settings, bytes);
        UseSettings(*settings);
        ++loaded;
    }
    std::printf("%d random files: %d loaded, %d stopped with 100\n", loaded + stopped, loaded,
                stopped);
    RecordProperty("inputs", loaded + stopped);
    EXPECT_GT(stopped, 0);
    EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace kronvel
