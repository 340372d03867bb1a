// Saving "kv.cfg": the file replaced whole, and every failure leaving the old one as it was.
#include "tests/ui/settings_file_test_support.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <utility>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

using SettingsFileSaveTest = SettingsFileTest;
using Names = std::vector<std::string>;

TEST_F(SettingsFileSaveTest, FirstSaveCreatesTheFileInStartDir) {
    SaveSettingsFile(StartDir, Defaults);
    EXPECT_EQ(ReadBytes(ConfigFile()), RecordOf(Defaults));
    EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});
    // Elsewhere was current when the save began, so a file written relative to the old current
    // directory would show up here.
    EXPECT_TRUE(fs::is_empty(Elsewhere));
    EXPECT_EQ(fs::current_path(), StartDir);
}

TEST_F(SettingsFileSaveTest, SavedSettingsLoadBackUnchanged) {
    SaveSettingsFile(StartDir, Sample);
    // Sample differs from Defaults in every field, so a field lost on the way out or back keeps
    // its default and fails the comparison.
    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Sample));
}

TEST_F(SettingsFileSaveTest, LongerFileBecomesOneRecordAndKeepsItsPermissions) {
    // 300 bytes must shrink to 128 with no old tail left. The replacement is a new file, so the
    // 0640 has to be carried over to it.
    WriteBytes(ConfigFile(), Bytes(300, 0xEE));
    fs::permissions(ConfigFile(), fs::perms(0640));
    SaveSettingsFile(StartDir, Sample);
    EXPECT_EQ(ReadBytes(ConfigFile()), RecordOf(Sample));
    EXPECT_EQ(PermissionsOf(ConfigFile()), fs::perms(0640));
}

// The new file has a name of its own making: whatever the user keeps beside kv.cfg stays.
TEST_F(SettingsFileSaveTest, UsersFilesBesideTheRecordAreLeftAlone) {
    for (const char* name : {"kv.cfg.new", ".kv.cfg.new", "kv.cfg.tmp"})
        WriteBytes(StartDir + "/" + name, Bytes(5, 0xEE));
    // The second save meets whatever the first left behind; a stray temporary file would appear in
    // the listing.
    for (int save = 0; save < 2; ++save)
        SaveSettingsFile(StartDir, Sample);
    EXPECT_EQ(ReadBytes(ConfigFile()), RecordOf(Sample));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(StartDirEntries(), (Names{".kv.cfg.new", "kv.cfg", "kv.cfg.new", "kv.cfg.tmp"}));
    for (const char* name : {"kv.cfg.new", ".kv.cfg.new", "kv.cfg.tmp"})
        EXPECT_EQ(ReadBytes(StartDir + "/" + name), Bytes(5, 0xEE)) << name;
}

TEST_F(SettingsFileSaveTest, ReadOnlyFileOrDirectoryStopsWith5AndStaysAsItWas) {
    WriteBytes(ConfigFile(), RecordOf(Defaults));
    fs::permissions(ConfigFile(), fs::perms(0444));
    // Replacing a file by rename asks for write permission on the directory only, so the save must
    // heed the file's own read-only bits itself.
    EXPECT_EXIT(SaveSettingsFile(StartDir, Sample), testing::ExitedWithCode(5),
                StopText(5, "0001:0040"));
    EXPECT_EQ(ReadBytes(ConfigFile()), RecordOf(Defaults));
    EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});

    fs::remove(ConfigFile());
    fs::create_directory(ConfigFile());
    EXPECT_EXIT(SaveSettingsFile(StartDir, Sample), testing::ExitedWithCode(5),
                StopText(5, "0001:0040"));
    EXPECT_TRUE(fs::is_directory(ConfigFile()));
    // An empty directory shows that the new file was not moved into it.
    EXPECT_TRUE(fs::is_empty(ConfigFile()));
    EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});
}

// The file-size limit stands in for a full disk: at 64 bytes the write goes short; at 0 it fails
// outright, and the report cannot reach the captured standard error either.
TEST_F(SettingsFileSaveTest, FullDiskStopsWith101AndKeepsTheOldFile) {
    WriteBytes(ConfigFile(), RecordOf(Defaults));
    auto SaveWithFileSizeLimit = [&](rlim_t limit) {
        // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error that
        // the save can report as 101.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{.rlim_cur = limit, .rlim_max = limit};
        // EXPECT_EXIT runs this in a child process, so the limit never reaches the test itself,
        // which goes on writing files.
        setrlimit(RLIMIT_FSIZE, &fileSize);
        SaveSettingsFile(StartDir, Sample);
    };
    // At 64 half of the 128-byte record fits. An empty pattern matches any output, so the case at
    // 0 checks the exit code alone.
    const std::pair<rlim_t, std::string> cases[] = {
        {64, StopText(101, "0001:0050")},
        {0, ""},
    };
    for (const auto& [limit, report] : cases) {
        SCOPED_TRACE(limit);
        EXPECT_EXIT(SaveWithFileSizeLimit(limit), testing::ExitedWithCode(101), report);
        // The old record survives only if the short write went to another file, and the listing
        // shows that this file was removed again.
        EXPECT_EQ(ReadBytes(ConfigFile()), RecordOf(Defaults));
        EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});
    }
}

TEST_F(SettingsFileSaveTest, StartDirTakingNoNewFileRewritesAWritableFileInPlace) {
    WriteBytes(ConfigFile(), RecordOf(Defaults));
    // Mode 0666 lets the unprivileged child write the file, while 0555 on the directory keeps it
    // from creating one beside it. Only rewriting in place is left.
    fs::permissions(ConfigFile(), fs::perms(0666));
    fs::permissions(StartDir, fs::perms(0555));
    EXPECT_EXIT(SaveAsNobody(StartDir, Sample), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(ConfigFile()), RecordOf(Sample));
    EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});
}

TEST_F(SettingsFileSaveTest, StartDirTakingNoFileAtAllStopsWith5) {
    // Here there is no kv.cfg to rewrite either, so the fallback of the test above has nothing to
    // work on.
    fs::permissions(StartDir, fs::perms(0555));
    EXPECT_EXIT(SaveAsNobody(StartDir, Sample), testing::ExitedWithCode(5),
                StopText(5, "0001:0040"));
    EXPECT_EQ(StartDirEntries(), Names{});
}

TEST_F(SettingsFileSaveTest, StartDirGoneStopsAndWritesNothingElsewhere) {
    fs::remove(StartDir);
    // A missing StartDir stops a save with 2, whereas a load in the same state quietly keeps its
    // settings.
    EXPECT_EXIT(SaveSettingsFile(StartDir, Sample), testing::ExitedWithCode(2),
                StopText(2, "0001:0040"));
    EXPECT_TRUE(fs::is_empty(Elsewhere));
}

} // namespace
} // namespace kronvel
