// Loading "kv.cfg": what is read, from where, and when the program stops.
#include "tests/ui/settings_file_test_support.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

using SettingsFileLoadTest = SettingsFileTest;

// On load, a directory named kv.cfg counts the same as no file, though a save stops with 5 on it.
// The settings passed in stay untouched in both cases, and the entry list shows that the load
// created and removed nothing.
TEST_F(SettingsFileLoadTest, NoFileOrADirectoryOfThatNameKeepsTheDefaults) {
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Defaults));

    fs::create_directory(ConfigFile());
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Defaults));
    EXPECT_EQ(StartDirEntries(), std::vector<std::string>{"kv.cfg"});
}

TEST_F(SettingsFileLoadTest, RecordReplacesEveryFieldAndStartDirStaysCurrent) {
    WriteBytes(ConfigFile(), RecordOf(Sample));
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Sample));
    // The test starts with Elsewhere current, so this holds only if the load itself moved to
    // StartDir.
    EXPECT_EQ(fs::current_path(), StartDir);
}

TEST_F(SettingsFileLoadTest, ReservedBytesAndBytesPastTheRecordAreIgnored) {
    Bytes bytes = RecordOf(Sample);
    // WavePath takes 68 bytes from offset 30 and so ends before 98; the window's place starts at
    // 100. These two bytes lie between them.
    for (std::size_t at : {98u, 99u})
        bytes[at] = 0xA5;
    for (std::size_t at = 104; at < RecordSize; ++at)
        bytes[at] = 0x5A;
    // One byte too many is accepted, while one too few (127) stops the program with 100.
    bytes.push_back(0xFF); // 129 bytes
    WriteBytes(ConfigFile(), bytes);
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Sample));
}

TEST_F(SettingsFileLoadTest, TextBytesAreTakenAsTheyAreButNeverPastTheirField) {
    Bytes bytes = RecordOf(Sample);
    std::fill_n(bytes.begin() + 24, 6, '9');  // IntervalText without its zero byte
    std::fill_n(bytes.begin() + 30, 68, 'w'); // WavePath likewise
    // This must follow the fill, which would overwrite the zero.
    bytes[30 + 3] = '\0';                     // "www", and remains after it
    WriteBytes(ConfigFile(), bytes);
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    // Six digits fill offsets 24 to 29; five survive, and the sixth place holds the terminator.
    EXPECT_STREQ(settings.IntervalText, "99999");
    EXPECT_STREQ(settings.WavePath, "www");
    // The zero at index 3 ends the string, yet the bytes behind it are still carried over, up to
    // index 67, the last of the field.
    EXPECT_EQ(settings.WavePath[4], 'w');
    EXPECT_EQ(settings.WavePath[67], 'w');
}

TEST_F(SettingsFileLoadTest, FileIsLookedForInStartDirOnlyWhateverIsCurrent) {
    WriteBytes(Elsewhere + "/kv.cfg", RecordOf(Sample));
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Defaults));
}

TEST_F(SettingsFileLoadTest, StartDirGoneNeverReadsTheCurrentDirectory) {
    // With StartDir gone, a load that opened the bare name anyway would find the Sample record in
    // the current directory.
    fs::remove(StartDir);
    WriteBytes(Elsewhere + "/kv.cfg", RecordOf(Sample));
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Defaults));
    EXPECT_EQ(fs::current_path(), Elsewhere);
}

TEST_F(SettingsFileLoadTest, UnreadableFileStopsWithItsNumber) {
    struct Case {
        const char* what;
        std::size_t size;
        fs::perms permissions;
        int number;
        const char* place;
    };
    const Case cases[] = {
        {"127 bytes", 127, fs::perms(0644), 100, "0001:0020"},
        {"empty", 0, fs::perms(0644), 100, "0001:0020"},
        {"read-only", 128, fs::perms(0444), 5, "0001:0010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(ConfigFile(), Bytes(c.size, 1));
        // Set after the write, because a file already at 0444 would refuse the bytes to an
        // ordinary user. The read-only case has the full 128 bytes, so its length cannot be what
        // stops it.
        fs::permissions(ConfigFile(), c.permissions);
        Settings settings = Defaults;
        EXPECT_EXIT(LoadSettingsFile(StartDir, settings), testing::ExitedWithCode(c.number),
                    StopText(c.number, c.place));
        fs::remove(ConfigFile());
    }
}

} // namespace
} // namespace kronvel
