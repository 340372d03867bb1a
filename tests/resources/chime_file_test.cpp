// The chimes the build made: plain PCM wave files the wave device can play.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

// The build defines KRONVEL_BINARY_DIR, so the test reads the generated files in the build tree.
const fs::path ChimesDir = fs::path(KRONVEL_BINARY_DIR) / "resources" / "chimes";

// Reads a little-endian number from its highest byte down: bytes 22 56 (hex) give 0x5622, which is
// 22050. Reading past the end throws, through at().
uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + i);
    return value;
}

// Does no range check: the caller must know that four bytes follow `at`.
std::string Tag(const std::vector<uint8_t>& bytes, size_t at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

TEST(Chimes, BirdCallAndAtLeastTwoOthersAreThere) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(ChimesDir))
        names.insert(entry.path().filename().string());
    EXPECT_TRUE(names.contains("realbird.wav"));
    // A set of names, so the count is of different files: the bird call and two more.
    EXPECT_GE(names.size(), 3u);
    // The Windows build cuts a name to eight letters and three of extension: keep them playable.
    for (const std::string& name : names) {
        EXPECT_LE(fs::path(name).stem().string().size(), 8u) << name;
        EXPECT_EQ(fs::path(name).extension(), ".wav") << name;
    }
}

TEST(Chimes, EachIsASmallUnclippedMonoPcmWave) {
    for (const fs::directory_entry& entry : fs::directory_iterator(ChimesDir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        // Fatal, because the header reads below need 44 bytes and Tag does not check for them.
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_GE(bytes.size(), 10'000u);
        EXPECT_LE(bytes.size(), 100'000u);
        EXPECT_EQ(Tag(bytes, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, eight bytes together.
        EXPECT_EQ(Little(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(Tag(bytes, 8), "WAVE");
        EXPECT_EQ(Tag(bytes, 12), "fmt ");
        EXPECT_EQ(Little(bytes, 16, 4), 16u);
        EXPECT_EQ(Little(bytes, 20, 2), 1u); // PCM
        EXPECT_EQ(Little(bytes, 22, 2), 1u); // mono
        EXPECT_EQ(Little(bytes, 24, 4), 22050u);
        // Bytes per second: 22050 samples of two bytes each.
        EXPECT_EQ(Little(bytes, 28, 4), 44100u);
        EXPECT_EQ(Little(bytes, 32, 2), 2u);
        EXPECT_EQ(Little(bytes, 34, 2), 16u);
        EXPECT_EQ(Tag(bytes, 36), "data");
        // The samples must run exactly to the end of the file, with no chunk after them, as the
        // loop below reads everything from byte 44 on as sound.
        ASSERT_EQ(Little(bytes, 40, 4), bytes.size() - 44);
        int peak = 0;
        // The sample is made signed in 16 bits and then widened, so that abs of -32768 is 32768
        // and counts as clipped.
        for (size_t at = 44; at < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(int(int16_t(Little(bytes, at, 2)))));
        EXPECT_GT(peak, 8000) << "too quiet to hear";
        EXPECT_LT(peak, 32000) << "clipped";
    }
}

} // namespace
} // namespace kronvel
