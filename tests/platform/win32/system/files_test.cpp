#include "platform/files.h"

#include "platform/win32/system/windows_api.h"

#include "tests/platform/contract/directory_entries.h"
#include "tests/support/temp_dir.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t RECORD = 128;

void MakeReadOnly(const fs::path& path) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
}

DWORD AttributesOf(const fs::path& path) {
    return GetFileAttributesW(path.c_str());
}

int WriteRecord(const std::string& name, char fill) {
    FileHandle file = -1;
    if (int error = CreateFile(name, file)) {
        return error;
    }
    std::array<char, RECORD> record;
    record.fill(fill);
    std::size_t transferred = 0;
    const int result = WriteFile(file, record.data(), record.size(), transferred);
    CloseFile(file);
    return result;
}

class SystemFiles : public ::testing::Test {
  protected:
    void SetUp() override { fs::current_path(temp.path); }

    TempDir temp;
};

TEST_F(SystemFiles, FindFileLooksHereThenInTheListAndSkipsDirectories) {
    fs::create_directories(temp / "start" / "kv.cfg");
    fs::create_directories(temp / "second");
    temp.Write("second/kv.cfg");
    const std::string start = Utf8(temp / "start");
    const std::string second = Utf8(temp / "second");
    EXPECT_EQ(FindFile("kv.cfg", start), "");
    EXPECT_EQ(FindFile("kv.cfg", start + ";" + second), second + "\\kv.cfg");
    EXPECT_EQ(FindFile("kv.cfg", ";" + second + "\\"), second + "\\kv.cfg");
    temp.Write("kv.cfg");
    EXPECT_EQ(FindFile("kv.cfg", second), "kv.cfg");
    EXPECT_EQ(FindFile("KV.CFG", ""), "KV.CFG");
    EXPECT_EQ(FindFile("", ""), "");
}

TEST_F(SystemFiles, OpenAndCreateFailWithDosNumbers) {
    temp.Write("plain");
    MakeReadOnly(temp.Write("locked.cfg", RECORD));
    fs::create_directory(temp / "kv.cfg");
    struct Case {
        std::string Name;
        int Open, Create;
    } cases[] = {
        {"missing.cfg", 2, 0}, {"nowhere\\kv.cfg", 3, 3}, {"plain\\kv.cfg", 3, 3},
        {"locked.cfg", 5, 5},  {"kv.cfg", 5, 5},
    };
    for (const Case& c : cases) {
        FileHandle file = -1;
        EXPECT_EQ(OpenFile(c.Name, file), c.Open) << c.Name;
        if (c.Open == 0) {
            CloseFile(file);
        }
        const int created = CreateFile(c.Name, file);
        EXPECT_EQ(created, c.Create) << c.Name;
        if (created == 0) {
            CloseFile(file);
        }
    }
    EXPECT_EQ(fs::file_size(temp / "locked.cfg"), RECORD); // not truncated
}

TEST_F(SystemFiles, BadHandleGivesSix) {
    FileHandle closed = -1;
    ASSERT_EQ(CreateFile("kv.cfg", closed), 0);
    ASSERT_EQ(CloseFile(closed), 0);
    for (FileHandle file : {-1, 99, closed}) {
        char byte = 0;
        std::size_t transferred = 0;
        EXPECT_EQ(ReadFile(file, &byte, 1, transferred), 6) << file;
        EXPECT_EQ(WriteFile(file, &byte, 1, transferred), 6) << file;
        EXPECT_EQ(FlushFile(file), 6) << file;
        EXPECT_EQ(CloseFile(file), 6) << file;
    }
}

// Wine's Z: is the Unix root, where /dev/full takes no byte.
TEST_F(SystemFiles, FullDiskGivesOneHundredAndOne) {
    if (std::getenv("WINEPREFIX") == nullptr) {
        GTEST_SKIP() << "needs Wine's drive Z:";
    }
    FileHandle file = -1;
    ASSERT_EQ(OpenFile("Z:\\dev\\full", file), 0);
    std::array<char, RECORD> record{};
    std::size_t transferred = RECORD;
    EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 101);
    EXPECT_EQ(transferred, 0u);
    EXPECT_EQ(CloseFile(file), 0);
}

TEST_F(SystemFiles, CheckWritableTellsReadOnlyAndDirectories) {
    temp.Write("free.cfg");
    MakeReadOnly(temp.Write("locked.cfg"));
    fs::create_directory(temp / "kv.cfg");
    EXPECT_EQ(CheckWritable("missing.cfg"), 0);
    EXPECT_EQ(CheckWritable("nowhere\\missing.cfg"), 0);
    EXPECT_EQ(CheckWritable("free.cfg"), 0);
    EXPECT_EQ(CheckWritable("locked.cfg"), 5);
    EXPECT_EQ(CheckWritable("kv.cfg"), 5);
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
    std::array<char, RECORD> record{};
    std::size_t transferred = 0;
    EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 0);
    EXPECT_EQ(FlushFile(file), 0);
    DiscardFile(other);
    EXPECT_EQ(CopyPermissions(target, file), 0);
    EXPECT_EQ(CopyPermissions("missing.cfg", file), 0);
    EXPECT_EQ(ReplaceFileWith(target, file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(fs::file_size(temp / "start" / "kv.cfg"), RECORD);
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
        std::array<char, RECORD> record{};
        std::size_t transferred = 0;
        EXPECT_EQ(WriteFile(file, record.data(), record.size(), transferred), 0);
        EXPECT_EQ(ReplaceFileWith(target, file), 0) << target;
        EXPECT_EQ(CloseFile(file), 0);
    }
    EXPECT_EQ(fs::file_size(fs::path(deep.path) / "kv.cfg"), RECORD);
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

// Of the names a save gives its new files, those that no program holds open go; the rest stays.
TEST_F(SystemFiles, LeftoversGoAndAFileInUseStays) {
    for (const char* name :
         {"kv.1A2b.tmp", "kv.00FF.tmp", "kv.12345.tmp", "kv.XYZW.tmp", "other.tmp", "kv.cfg"})
        temp.Write(name);
    const HANDLE inUse = ::CreateFileW(L"kv.00FF.tmp", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(inUse, INVALID_HANDLE_VALUE); // as a save of another bar holds its own
    RemoveLeftoversBeside("kv.cfg");
    CloseHandle(inUse);
    EXPECT_FALSE(fs::exists(temp / "kv.1A2b.tmp"));
    for (const char* name : {"kv.00FF.tmp", "kv.12345.tmp", "kv.XYZW.tmp", "other.tmp", "kv.cfg"})
        EXPECT_TRUE(fs::exists(temp / name)) << name;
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
    std::array<char, RECORD> record;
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
