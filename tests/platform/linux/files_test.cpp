/*
 * Drives the file calls into real failures and checks the error numbers they give. Process limits,
 * /dev/full and a tiny mounted file system bring the failures about. The last tests follow the
 * steps of a save: a new file without a name beside the old one, its contents, the old
 * permissions, then the old one's place. Limits and the file mode mask hold for the whole process,
 * so they are put back after use.
 */
#include "platform/files.h"

#include "tests/platform/contract/directory_entries.h"
#include "tests/platform/contract/system_files.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

// Opens `name` for writing and writes records until a write fails or transfers less.
int FillWith(const std::string& name, std::size_t& lastTransferred) {
    FileHandle file = -1;
    int result = CreateFile(name, file);
    std::array<char, RecordSize> record{};
    // A short write ends the loop with result 0, a failed one with its error. The count only keeps
    // a file that never fills up from looping without end.
    for (int written = 0; result == 0 && written < 100000; ++written) {
        result = WriteFile(file, record.data(), record.size(), lastTransferred);
        if (result == 0 && lastTransferred < RecordSize) {
            break;
        }
    }
    CloseFile(file);
    return result;
}

TEST_F(SystemFiles, TooManyOpenFilesGivesFour) {
    temp.Write("kv.cfg");
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit none = saved;
    // With a limit of 0 no new descriptor can be opened, while those already open go on working.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    FileHandle file = -1;
    int result = OpenFile("kv.cfg", file);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(result, 4);
}

TEST_F(SystemFiles, FullDeviceGivesOneHundredAndOne) {
    // Starts at a full record, so the 0 checked below must come from the failed write.
    std::size_t transferred = RecordSize;
    EXPECT_EQ(FillWith("/dev/full", transferred), 101);
    EXPECT_EQ(transferred, 0u);
}

TEST_F(SystemFiles, FileSizeLimitGivesAShortWriteThenOneHundredAndOne) {
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Three whole records fit and the fourth transfers only 28 bytes.
    small.rlim_cur = RecordSize * 3 + 28;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::size_t transferred = 0;
    int result = FillWith("kv.cfg", transferred);
    EXPECT_EQ(transferred, 28u);
    EXPECT_EQ(result, 0);

    FileHandle file = -1;
    ASSERT_EQ(OpenFile("kv.cfg", file), 0);
    std::array<char, RecordSize> record{};
    // At the limit not one more byte fits, so this write fails outright instead of coming up
    // short.
    lseek(file, 0, SEEK_END);
    EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 101);
    CloseFile(file);
    setrlimit(RLIMIT_FSIZE, &saved);
}

// A file system of its own, mounted in a mount namespace of this test process only.
TEST_F(SystemFiles, FullFileSystemGivesOneHundredAndOne) {
    fs::create_directory(temp / "small");
    // The mounts are made private first, since a shared one would pass the new mount on to the
    // namespace the process came from.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", (temp / "small").c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "no rights to mount a file system here";
    }
    std::size_t transferred = 0;
    EXPECT_EQ(FillWith((temp / "small" / "kv.cfg").string(), transferred), 101);
    umount((temp / "small").c_str());
}

TEST_F(SystemFiles, ResolveLinksFollowsEveryLinkToTheFileOrWhereItWouldBe) {
    temp.Write("plain.cfg");
    fs::create_directory(temp / "dot");
    temp.Write("dot/kv.cfg");
    fs::create_symlink(temp / "dot/kv.cfg", temp / "absolute.cfg");
    // A relative target counts from the link's own directory: this leads to dot/chain.cfg, whose
    // "kv.cfg" then means dot/kv.cfg.
    fs::create_symlink("dot/chain.cfg", temp / "relative.cfg");
    fs::create_symlink("kv.cfg", temp / "dot/chain.cfg");
    fs::create_symlink("dot/none.cfg", temp / "dangling.cfg");
    fs::create_symlink("dot", temp / "folder.cfg");
    // These links lead back to themselves, directly, in a pair or as a directory on the way, and
    // have to end in an error.
    fs::create_symlink("self.cfg", temp / "self.cfg");
    fs::create_symlink("pong.cfg", temp / "ping.cfg");
    fs::create_symlink("ping.cfg", temp / "pong.cfg");
    fs::create_symlink("round", temp / "round");
    const struct {
        std::string Name;
        int Error;
        std::string File;
    } cases[] = {
        {"plain.cfg", 0, "plain.cfg"},
        {"missing.cfg", 0, "missing.cfg"},
        {"absolute.cfg", 0, (temp / "dot/kv.cfg").string()},
        {"relative.cfg", 0, "dot/kv.cfg"},
        {"dangling.cfg", 0, "dot/none.cfg"},
        {"folder.cfg", 0, "dot"},
        {"self.cfg", 3, ""},
        {"ping.cfg", 3, ""},
        {"round/kv.cfg", 3, ""},
        {"plain.cfg/kv.cfg", 3, ""},
    };
    for (const auto& c : cases) {
        std::string file;
        EXPECT_EQ(ResolveLinks(c.Name, file), c.Error) << c.Name;
        EXPECT_EQ(file, c.File) << c.Name;
    }
}

// The new file is made in the directory of the file it will replace, whatever the current one,
// and has no name there until it takes that file's place.
TEST_F(SystemFiles, FileBesideHasNoNameAndTouchesNothingThere) {
    fs::create_directory(temp / "dot");
    temp.Write("dot/kv.cfg", 10);
    temp.Write("dot/kv.cfg.new", 5);
    // A fixed mask makes the mode the same for whoever runs the test: 0666 without 022 is 0644.
    const mode_t saved = umask(022);
    FileHandle first = -1, second = -1;
    ASSERT_EQ(CreateFileBeside("dot/kv.cfg", first), 0);
    ASSERT_EQ(CreateFileBeside("dot/kv.cfg", second), 0);
    umask(saved);
    for (const FileHandle file : {first, second}) {
        struct stat status {};
        ASSERT_EQ(fstat(file, &status), 0);
        EXPECT_EQ(status.st_size, 0);
        EXPECT_EQ(status.st_mode & 07777, 0644u);
    }
    // Only kv.cfg and kv.cfg.new are counted, although two more files are open in there.
    EXPECT_EQ(EntriesIn(temp / "dot"), 2);
    DiscardFile(first);
    EXPECT_EQ(CloseFile(second), 0);
    EXPECT_EQ(fs::file_size(temp / "dot/kv.cfg"), 10u);
    EXPECT_EQ(fs::file_size(temp / "dot/kv.cfg.new"), 5u);
    EXPECT_EQ(EntriesIn(temp / "dot"), 2);

    temp.Write("plain");
    FileHandle file = -1;
    EXPECT_EQ(CreateFileBeside("nowhere/kv.cfg", file), 2);
    EXPECT_EQ(CreateFileBeside("plain/kv.cfg", file), 3);
}

TEST_F(SystemFiles, FileBesideTakesTheOldOnesPlaceWithItsPermissions) {
    temp.Write("kv.cfg", 10);
    fs::permissions(temp / "kv.cfg", fs::perms::owner_read | fs::perms::owner_write);
    FileHandle file = -1;
    ASSERT_EQ(CreateFileBeside("kv.cfg", file), 0);
    std::size_t transferred = 0;
    std::array<char, RecordSize> record{};
    EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 0);
    EXPECT_EQ(CopyPermissions("kv.cfg", file), 0);
    // A missing old file is no error, as a first save has none to copy from.
    EXPECT_EQ(CopyPermissions("missing.cfg", file), 0);
    EXPECT_EQ(ReplaceFileWith("kv.cfg", file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(fs::file_size(temp / "kv.cfg"), RecordSize);
    EXPECT_EQ(fs::status(temp / "kv.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EntriesIn(temp.path), 1);

    fs::create_directory(temp / "folder.cfg");
    ASSERT_EQ(CreateFileBeside("folder.cfg", file), 0);
    // A file cannot replace a directory. The refusal leaves the new file usable, so the same
    // handle can still become new.cfg below.
    EXPECT_EQ(ReplaceFileWith("folder.cfg", file), 5);
    EXPECT_TRUE(fs::is_directory(temp / "folder.cfg"));
    EXPECT_EQ(ReplaceFileWith("new.cfg", file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    ASSERT_EQ(CreateFileBeside("folder.cfg", file), 0);
    EXPECT_EQ(ReplaceFileWith("folder.cfg", file), 5);
    DiscardFile(file);
    // The three are kv.cfg, folder.cfg and new.cfg.
    EXPECT_EQ(EntriesIn(temp.path), 3) << "a discarded file stayed";
    EXPECT_EQ(fs::file_size(temp / "new.cfg"), 0u);
}

} // namespace
} // namespace kronvel
