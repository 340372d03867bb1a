// The waves that people keep, each made by sox, played through the real player with SDL's disk
// driver: what the device gets is sox's own decoding of the file, sample for sample, with nothing
// but silence before and after it.
#include "platform/mci.h"

#include "tests/platform/contract/system_wave_files.h"
#include "tests/platform/contract/system_wave_notices.h"
#include "tests/platform/x11/sound/wave_player_program.h"
#include "tests/support/pump_until.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kronvel {
namespace {

using namespace std::string_literals;

// How the device gets the samples of each coding, as sox writes raw samples.
enum class Output { U8, S16, S32, F32, F32FromF64 };

const char* SoxOutput(Output output) {
    switch (output) {
    case Output::U8:
        return "-e unsigned -b 8";
    case Output::S16:
        return "-e signed -b 16";
    case Output::S32:
        return "-e signed -b 32";
    case Output::F32:
        return "-e floating-point -b 32";
    case Output::F32FromF64:
        break;
    }
    // sox's own 32-bit floats come from its 32-bit integers; its 64-bit ones, made single, are
    // the file's samples.
    return "-e floating-point -b 64";
}

std::string Le32(uint64_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Le64(uint64_t value) {
    return Le32(value) + Le32(value >> 32);
}

struct Chunk {
    std::string Id;
    std::string Body;
};

// A RIFF file's chunks, in their order.
std::vector<Chunk> ChunksOf(const std::string& riff) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 12; at + 8 <= riff.size();) {
        uint32_t size = 0;
        std::memcpy(&size, riff.data() + at + 4, 4);
        chunks.push_back({riff.substr(at, 4), riff.substr(at + 8, size)});
        at += 8 + size + (size & 1);
    }
    return chunks;
}

std::string ChunkBytes(const Chunk& chunk) {
    return chunk.Id + Le32(chunk.Body.size()) + chunk.Body + (chunk.Body.size() % 2 ? "\0"s : "");
}

std::string Wave(const std::vector<Chunk>& chunks) {
    std::string body = "WAVE";
    for (const Chunk& chunk : chunks) {
        body += ChunkBytes(chunk);
    }
    return "RIFF" + Le32(body.size()) + body;
}

const Chunk& Find(const std::vector<Chunk>& chunks, const char* id) {
    for (const Chunk& chunk : chunks) {
        if (chunk.Id == id) {
            return chunk;
        }
    }
    static const Chunk none;
    ADD_FAILURE() << "no " << id << " chunk";
    return none;
}

// The same sound as RF64, the form of large files: its sizes in a ds64 chunk, 0xFFFFFFFF in the
// places of RIFF's own.
std::string Rf64(const std::string& riff) {
    const std::vector<Chunk> chunks = ChunksOf(riff);
    const Chunk& format = Find(chunks, "fmt ");
    const Chunk& data = Find(chunks, "data");
    uint16_t blockAlign = 0;
    std::memcpy(&blockAlign, format.Body.data() + 12, 2);
    const std::string rest = ChunkBytes(format) + "data" + Le32(0xFFFFFFFF) + data.Body;
    const std::string sizes = Le64(4 + 36 + rest.size()) + Le64(data.Body.size()) +
                              Le64(data.Body.size() / blockAlign) + Le32(0);
    return "RF64" + Le32(0xFFFFFFFF) + "WAVE" + "ds64" + Le32(sizes.size()) + sizes + rest;
}

// As a wave written while it is made: its sizes say "as long as it gets".
std::string Streamed(std::string riff) {
    riff.replace(4, 4, Le32(0xFFFFFFFF));
    const std::size_t data = riff.find("data", 12);
    riff.replace(data + 4, 4, Le32(0xFFFFFFFF));
    return riff;
}

class WaveFormats : public WaveNoticeTest {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        UseBuiltWavePlayer();
        WaitPatientlyOnThePlayer();
        WaveNoticeTest::SetUp();
    }

    static bool Sox(const std::string& arguments) {
        return std::system(("sox -D -q " + arguments).c_str()) == 0;
    }

    // A third of a second of a chord that starts loud, in the coding that `format` gives sox.
    std::string Made(const std::string& name, const std::string& format) {
        EXPECT_TRUE(Sox("-n " + format + " " + (temp / name).string() +
                        " synth 0.33 sine 440 0 25 sine 660 0 25 remix - vol 0.5"))
            << name;
        return ReadBytes(temp / name);
    }

    // sox's decoding of the file, in the device's format.
    std::string Decoded(const std::string& name, Output output) {
        const std::string raw = (temp / (name + ".raw")).string();
        EXPECT_TRUE(Sox((temp / name).string() + " -t raw -L " + SoxOutput(output) + " " + raw))
            << name;
        std::string samples = ReadBytes(raw);
        if (output == Output::F32FromF64) {
            std::string single(samples.size() / 2, '\0');
            for (std::size_t at = 0; at * 2 + 8 <= samples.size(); at += 4) {
                double value;
                std::memcpy(&value, samples.data() + at * 2, 8);
                const float narrowed = float(value);
                std::memcpy(single.data() + at, &narrowed, 4);
            }
            samples = std::move(single);
        }
        return samples;
    }

    // Plays the file to its end, into a file of its own: the players of earlier sounds may
    // still hold theirs.
    void Play(const std::string& name) {
        setenv("SDL_DISKAUDIOFILE", (temp / (name + ".played")).c_str(), 1);
        MCI_OPEN_PARMS open{0, 0, 0, nullptr, name.c_str(), nullptr};
        ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u) << name;
        notices.clear();
        ASSERT_EQ(WaveNoticeTest::Play(open.wDeviceID), 0u) << name;
        EXPECT_TRUE(test::PumpUntil([&] { return !notices.empty(); }, 30)) << name;
        EXPECT_EQ(notices, (std::vector<Notice>{{MCI_NOTIFY_SUCCESSFUL, open.wDeviceID}})) << name;
        EXPECT_EQ(Send(open.wDeviceID, MCI_CLOSE), 0u);
    }

    // Once every player has closed its device: the sound, and silence before and after it.
    void ExpectPlayed(const std::string& name, const std::string& sound, Output output) {
        ASSERT_TRUE(test::PumpUntil([] { return RunningWavePlayers() == 0; }, 30));
        const std::string played = ReadBytes(temp / (name + ".played"));
        ASSERT_FALSE(sound.empty()) << name;
        const std::size_t at = played.find(sound);
        ASSERT_NE(at, std::string::npos)
            << name << ": " << played.size() << " bytes played, " << sound.size() << " decoded";
        const char silence = output == Output::U8 ? char(0x80) : 0;
        const std::string around = played.substr(0, at) + played.substr(at + sound.size());
        EXPECT_EQ(around.find_first_not_of(silence), std::string::npos) << name;
    }
};

// A coding that packs its samples in blocks fills its last one up, and says in its fact chunk
// how many samples the file holds: sox decodes the filling too, the player stops at the count.
std::string AsTheFactSays(const std::string& riff, std::string samples) {
    const std::vector<Chunk> chunks = ChunksOf(riff);
    const Chunk& format = Find(chunks, "fmt ");
    uint16_t tag = 0, channels = 0;
    std::memcpy(&tag, format.Body.data(), 2);
    std::memcpy(&channels, format.Body.data() + 2, 2);
    if (tag == 1 || tag == 3 || tag == 0xFFFE) {
        return samples;
    }
    uint32_t frames = 0;
    std::memcpy(&frames, Find(chunks, "fact").Body.data(), 4);
    EXPECT_LE(frames * channels * 2, samples.size());
    return samples.substr(0, frames * channels * 2);
}

TEST_F(WaveFormats, EveryCodingPlaysAsSoxDecodesIt) {
    const struct {
        const char* Name;
        const char* Format;
        Output Device;
    } cases[] = {
        {"u8.wav", "-r 8000 -c 1 -e unsigned -b 8", Output::U8},
        {"s16.wav", "-r 22050 -c 2 -e signed -b 16", Output::S16},
        // More than 16 bits or 2 channels: sox writes WAVE_FORMAT_EXTENSIBLE.
        {"s24.wav", "-r 44100 -c 2 -e signed -b 24", Output::S32},
        {"s32.wav", "-r 48000 -c 1 -e signed -b 32", Output::S32},
        {"six-channels-192k.wav", "-r 192000 -c 6 -e signed -b 16", Output::S16},
        {"eight-channels.wav", "-r 96000 -c 8 -e signed -b 24", Output::S32},
        {"float.wav", "-r 44100 -c 2 -e floating-point -b 32", Output::F32},
        {"double.wav", "-r 96000 -c 1 -e floating-point -b 64", Output::F32FromF64},
        {"mulaw.wav", "-r 8000 -c 1 -e u-law", Output::S16},
        {"alaw.wav", "-r 8000 -c 1 -e a-law", Output::S16},
        {"ima-adpcm.wav", "-r 11025 -c 2 -e ima-adpcm", Output::S16},
        {"ms-adpcm.wav", "-r 22050 -c 2 -e ms-adpcm", Output::S16},
        {"gsm.wav", "-r 8000 -c 1 -e gsm-full-rate", Output::S16},
    };
    std::vector<std::string> made;
    for (const auto& c : cases) {
        made.push_back(Made(c.Name, c.Format));
        Play(c.Name);
    }
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const auto& c = cases[at];
        ExpectPlayed(c.Name, AsTheFactSays(made[at], Decoded(c.Name, c.Device)), c.Device);
    }
}

// Forms of the same 16-bit sound that other programs write: each plays it whole, or, cut short,
// as much of it as the file holds.
TEST_F(WaveFormats, TheFormsOfAWavePlayWhatTheyHold) {
    const std::string riff = Made("plain.wav", "-r 22050 -c 2 -e signed -b 16");
    const std::string sound = Decoded("plain.wav", Output::S16);
    const std::vector<Chunk> chunks = ChunksOf(riff);
    const Chunk format = Find(chunks, "fmt "), data = Find(chunks, "data");
    const Chunk list{"LIST", "INFOISFT" + Le32(6) + "Sox 1\0"s};
    const Chunk junk{"JUNK", std::string(28, '\0')};
    const Chunk odd{"odd ", "abc"};
    // Cut inside its 1001st frame, as a download that stopped.
    const std::size_t cut = 1000 * 4 + 3;
    const std::size_t cutFile = riff.find("data") + 8 + cut;

    const struct {
        const char* Name;
        std::string Bytes;
        std::string Sound;
    } cases[] = {
        {"rf64.wav", Rf64(riff), sound},
        {"streamed.wav", Streamed(riff), sound},
        {"cut-short.wav", riff.substr(0, cutFile), sound.substr(0, cut - 3)},
        {"streamed-cut-short.wav", Streamed(riff).substr(0, cutFile), sound.substr(0, cut - 3)},
        {"list-and-junk-first.wav", Wave({list, junk, format, data}), sound},
        {"chunks-after-data.wav", Wave({format, data, list, junk}), sound},
        {"odd-sized-chunk.wav", Wave({format, odd, data}), sound},
    };
    for (const auto& c : cases) {
        WriteBytes(temp / c.Name, c.Bytes);
        Play(c.Name);
    }
    for (const auto& c : cases) {
        ExpectPlayed(c.Name, c.Sound, Output::S16);
    }
}

} // namespace
} // namespace kronvel
