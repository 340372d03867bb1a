#include "platform/files.h"

#include "platform/win32/system/windows_api.h"

#include "tests/platform/contract/directory_entries.h"
#include "tests/platform/contract/system_files.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

DWORD AttributesOf(const fs::path& path) {
    return GetFileAttributesW(path.c_str());
}

int WriteRecord(const std::string& name, char fill) {
    FileHandle file = -1;
    if (int error = CreateFile(name, file)) {
        return error;
    }
    std::array<char, RecordSize> record;
    record.fill(fill);
    std::size_t transferred = 0;
    const int result = WriteFile(file, record.data(), record.size(), transferred);
    CloseFile(file);
    return result;
}

// A name in another letter case is the same file's.
TEST_F(SystemFiles, FindFileTakesANameInAnyLetterCase) {
    temp.Write("kv.cfg");
    EXPECT_EQ(FindFile("KV.CFG", ""), "KV.CFG");
}

// Wine's Z: is the Unix root, where /dev/full takes no byte.
TEST_F(SystemFiles, FullDiskGivesOneHundredAndOne) {
    if (std::getenv("WINEPREFIX") == nullptr) {
        GTEST_SKIP() << "needs Wine's drive Z:";
    }
    FileHandle file = -1;
    ASSERT_EQ(OpenFile("Z:\\dev\\full", file), 0);
    std::array<char, RecordSize> record{};
    std::size_t transferred = RecordSize;
    EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 101);
    EXPECT_EQ(transferred, 0u);
    EXPECT_EQ(CloseFile(file), 0);
}

TEST_F(SystemFiles, NewFileBesideTakesTheOldOnesPlaceAndAttributes) {
    fs::create_directory(temp / "start");
    const std::string target = Utf8(temp / "start" / "kv.cfg");
    temp.Write("start/kv.cfg", 10);
    SetFileAttributesW((temp / "start" / "kv.cfg").c_str(), FILE_ATTRIBUTE_HIDDEN);

    FileHandle file = -1, other = -1;
    ASSERT_EQ(CreateFileBeside(target, file), 0);
    ASSERT_EQ(CreateFileBeside(target, other), 0);
    EXPECT_EQ(fs::file_size(temp / "start" / "kv.cfg"), 10u); // untouched
    std::array<char, RecordSize> record{};
    std::size_t transferred = 0;
    EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 0);
    EXPECT_EQ(FlushFile(file), 0);
    DiscardFile(other);
    EXPECT_EQ(CopyPermissions(target, file), 0);
    EXPECT_EQ(CopyPermissions("missing.cfg", file), 0);
    EXPECT_EQ(ReplaceFileWith(target, file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(fs::file_size(temp / "start" / "kv.cfg"), RecordSize);
    EXPECT_TRUE(AttributesOf(temp / "start" / "kv.cfg") & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(EntriesIn(temp / "start"), 1);

    EXPECT_EQ(CreateFileBeside(Utf8(temp / "nowhere" / "kv.cfg"), file), 3);
}

// A chain of folders whose full name is longer than the system's old limit of 260 characters,
// named in the form that lifts the limit; the removal of the temporary directory cannot reach
// into it, so it goes by itself, after the file a test saved there.
class DeepFolder {
  public:
    explicit DeepFolder(const fs::path& in)
        : top(L"\\\\?\\" + fs::path(in).make_preferred().wstring()), path(Made(top)) {}
    ~DeepFolder() {
        SetCurrentDirectoryW(top.c_str());
        DeleteFileW((path + L"\\kv.cfg").c_str());
        for (std::wstring folder = path; folder.size() > top.size();
             folder.erase(folder.rfind(L'\\')))
            RemoveDirectoryW(folder.c_str());
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    const std::wstring top, path;

  private:
    static std::wstring Made(std::wstring folder) {
        while (folder.size() <= 300) {
            folder += L"\\" + std::wstring(60, L'f');
            CreateDirectoryW(folder.c_str(), nullptr);
        }
        return folder;
    }
};

// Named in full, or from inside it by a short name. (Wine follows no links on such a path: it
// gives no final name longer than the old limit.)
TEST_F(SystemFiles, SaveReachesAFolderBeyondTheOldLimitOfAPath) {
    const DeepFolder deep(temp.path);
    ASSERT_TRUE(SetCurrentDirectoryW(deep.path.c_str()));
    for (const std::string& target :
         {Utf8(fs::path(deep.path) / "kv.cfg"), std::string("kv.cfg")}) {
        FileHandle file = -1;
        ASSERT_EQ(CreateFileBeside(target, file), 0) << target;
        std::array<char, RecordSize> record{};
        std::size_t transferred = 0;
        EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 0);
        EXPECT_EQ(ReplaceFileWith(target, file), 0) << target;
        EXPECT_EQ(CloseFile(file), 0);
    }
    EXPECT_EQ(fs::file_size(fs::path(deep.path) / "kv.cfg"), RecordSize);
    EXPECT_EQ(EntriesIn(deep.path), 1);
}

// A new file that takes no file's place goes with its handle, also with a program that is killed.
TEST_F(SystemFiles, NewFileThatTakesNoPlaceLeavesNothing) {
    FileHandle file = -1;
    ASSERT_EQ(CreateFileBeside("fresh.cfg", file), 0);
    EXPECT_EQ(ReplaceFileWith("fresh.cfg", file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_TRUE(fs::exists(temp / "fresh.cfg"));

    fs::create_directory(temp / "kv.cfg");
    ASSERT_EQ(CreateFileBeside("kv.cfg", file), 0);
    EXPECT_EQ(ReplaceFileWith("kv.cfg", file), 5);
    EXPECT_TRUE(fs::is_directory(temp / "kv.cfg"));
    DiscardFile(file);
    ASSERT_EQ(CreateFileBeside("kv.cfg", file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(EntriesIn(temp.path), 2);
}

// Links made on the Unix side (Wine makes no Windows links) in a directory that the test's
// runner prepares: kv.cfg -> target.cfg, loop1 -> loop2 -> loop1, dangling.cfg -> nothing.
TEST(SystemFileLinks, LinksAreFollowedToTheFileTheyStandFor) {
    const char* links = std::getenv("KRONVEL_LINK_DIR");
    if (links == nullptr) {
        GTEST_SKIP() << "needs KRONVEL_LINK_DIR, a directory of links";
    }
    const fs::path directory = fs::path(links).make_preferred();
    ASSERT_EQ(WriteRecord(Utf8(directory / "target.cfg"), 'o'), 0);
    std::string file;
    EXPECT_EQ(ResolveLinks(Utf8(directory / "kv.cfg"), file), 0);
    EXPECT_EQ(file, Utf8(directory / "target.cfg"));
    EXPECT_EQ(ResolveLinks(Utf8(directory / "target.cfg"), file), 0);
    EXPECT_EQ(file, Utf8(directory / "target.cfg"));
    EXPECT_EQ(ResolveLinks(Utf8(directory / "loop1"), file), 3);
    // A link to nothing cannot be followed from this side: it stands for itself.
    EXPECT_EQ(ResolveLinks(Utf8(directory / "dangling.cfg"), file), 0);
    EXPECT_EQ(file, Utf8(directory / "dangling.cfg"));

    // The file the link stands for is replaced, and the link still leads to it.
    FileHandle handle = -1;
    ASSERT_EQ(CreateFileBeside(Utf8(directory / "target.cfg"), handle), 0);
    std::array<char, RecordSize> record;
    record.fill('n');
    std::size_t transferred = 0;
    ASSERT_EQ(WriteFile(handle, record.data(), record.size(), transferred), 0);
    EXPECT_EQ(ReplaceFileWith(Utf8(directory / "target.cfg"), handle), 0);
    ASSERT_EQ(CloseFile(handle), 0);
    EXPECT_EQ(ResolveLinks(Utf8(directory / "kv.cfg"), file), 0);
    EXPECT_EQ(file, Utf8(directory / "target.cfg"));
    std::ifstream in(directory / "kv.cfg", std::ios::binary);
    EXPECT_EQ(in.get(), 'n');
}

} // namespace
} // namespace kronvel
