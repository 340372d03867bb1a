/*
 * Checks the conversion between Settings and its fixed-size byte record in both directions. The
 * flags lie first as two-byte words, then the interval text at 24, the wave path at 30 and the
 * window position at 100 and 102. Expected bytes are written out by offset, so a moved field fails
 * here even if encoding and decoding still agree with each other.
 */
#include "core/config_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kronvel {
namespace {

// Twelve flags take 24 bytes, the interval 6, the path 68 and the two positions 4, which makes
// 102. SameFields compares raw memory, and padding bytes could differ between equal settings.
static_assert(sizeof(Settings) == 102, "Settings holds no padding");

bool SameFields(const Settings& a, const Settings& b) {
    return std::memcmp(&a, &b, sizeof(Settings)) == 0;
}

Settings Defaults(std::string_view startDir, PathStyle style) {
    Settings settings{};
    FillDefaults(settings, startDir, style);
    return settings;
}

TEST(ConfigRecord, EncodesTheDefaultsOfADosStartDirectory) {
    std::array<uint8_t, RecordSize> expected{};
    // Sets the low byte of each of the twelve flag words; the high bytes stay zero.
    for (std::size_t offset = 0; offset < 24; offset += 2)
        expected[offset] = 1;
    expected[14] = expected[16] = 0; // ChimeOff, ChimeHourly
    // The characters of "15".
    expected[24] = 0x31;
    expected[25] = 0x35;
    const std::string path = "C:\\TOOLS\\realbird.wav";
    std::memcpy(expected.data() + 30, path.data(), path.size());
    expected[100] = 4;
    expected[102] = 4;

    EXPECT_EQ(EncodeSettings(Defaults("C:\\TOOLS", PathStyle::Dos)), expected);
}

TEST(ConfigRecord, StoresPositionsAsLittleEndianSignedWords) {
    Settings settings = Defaults("/", PathStyle::Posix);
    // -20 is 0xFFEC as a 16-bit word, so 0xEC is stored first and 0xFF after it.
    settings.WindowX = -20;
    settings.WindowY = 0x1234;
    const auto record = EncodeSettings(settings);
    EXPECT_EQ(record[100], 0xEC);
    EXPECT_EQ(record[101], 0xFF);
    EXPECT_EQ(record[102], 0x34);
    EXPECT_EQ(record[103], 0x12);
}

TEST(ConfigRecord, RoundTripsEveryFieldWithAllItsBytes) {
    Settings settings = Defaults("/home/ada", PathStyle::Posix);
    settings.ShowMonth = 2;
    settings.ChimeOff = 0xBEEF;
    settings.AlwaysOnTop = 0;
    std::memcpy(settings.IntervalText, "7\0xyz", 6); // remains after the terminator
    // Fills 67 of the 68 bytes. The last must stay zero, because decoding ends the text there and
    // a full field would not come back unchanged.
    std::memset(settings.WavePath, 'w', 67);
    settings.WindowX = -32768;
    settings.WindowY = 32767;

    Settings loaded = Defaults("/elsewhere", PathStyle::Posix);
    DecodeSettings(EncodeSettings(settings), loaded);
    EXPECT_TRUE(SameFields(loaded, settings));
}

TEST(ConfigRecord, IgnoresTheReservedBytes) {
    const Settings settings = Defaults("/home/ada", PathStyle::Posix);
    auto record = EncodeSettings(settings);
    // The path ends at 30 + 68 = 98, so these two bytes lie between it and WindowX at 100.
    record[98] = record[99] = 0xFF;
    for (std::size_t offset = 104; offset < RecordSize; ++offset)
        record[offset] = static_cast<uint8_t>(offset);

    Settings loaded{};
    DecodeSettings(record, loaded);
    EXPECT_TRUE(SameFields(loaded, settings));
}

// Neither text has a terminator in the record. Decoding gives up the last byte of each field for
// one, leaving 5 of 6 digits and 67 of 68 path bytes.
TEST(ConfigRecord, TerminatesATextFieldThatFillsItsWidth) {
    auto record = EncodeSettings(Defaults("/", PathStyle::Posix));
    std::memset(record.data() + 24, '9', 6);
    std::memset(record.data() + 30, 'p', 68);

    Settings loaded{};
    DecodeSettings(record, loaded);
    EXPECT_EQ(std::string(loaded.IntervalText), "99999");
    EXPECT_EQ(std::string(loaded.WavePath), std::string(67, 'p'));
    EXPECT_EQ(loaded.WindowX, 4); // the field after the path is untouched
}

} // namespace
} // namespace kronvel
