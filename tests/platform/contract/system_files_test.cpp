// The file operations' answers that hold on every system, each system's names and rights aside.
#include "platform/files.h"
#include "tests/platform/contract/system_files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kronvel {
namespace {

namespace fs = std::filesystem;
using test::Separator;

// The directory start holds a folder named kv.cfg, which must not count as a find, so the search
// has to go on to the next directory in the list.
TEST_F(SystemFiles, FindFileLooksHereThenInTheListAndSkipsDirectories) {
    fs::create_directories(temp / "start" / "kv.cfg");
    fs::create_directories(temp / "second");
    temp.Write("second/kv.cfg");
    const std::string start = Utf8(temp / "start");
    const std::string second = Utf8(temp / "second");
    const std::string found = second + Separator + "kv.cfg";
    // Not found is told by an empty string, not by an error number.
    EXPECT_EQ(FindFile("kv.cfg", start), "");
    EXPECT_EQ(FindFile("kv.cfg", start + ";" + second), found);
    // A separator already at the end of a list entry is not doubled in the result.
    EXPECT_EQ(FindFile("kv.cfg", start + ";" + second + Separator), found);
    // An empty entry at the head of the list is passed over without ending the search.
    EXPECT_EQ(FindFile("kv.cfg", ";" + second + Separator), found);
    // From here both the current directory and second hold the file; the current one wins and the
    // name comes back bare, with no directory before it.
    temp.Write("kv.cfg");
    EXPECT_EQ(FindFile("kv.cfg", second), "kv.cfg");
    EXPECT_EQ(FindFile("", ""), "");
}

TEST_F(SystemFiles, OpenAndCreateFailWithDosNumbers) {
    temp.Write("plain");
    test::MakeReadOnly(temp.Write("locked.cfg", RecordSize));
    fs::create_directory(temp / "folder.cfg");
    // The two numbers are what OpenFile and then CreateFile return for the name. They differ only
    // for missing.cfg, where opening gives 2 and creating succeeds with 0. A path that leads
    // through the plain file gives 3, while the read-only file and the folder give 5.
    struct Case {
        std::string Name;
        int Open, Create;
    } cases[] = {
        {"missing.cfg", 2, 0},
        {std::string("nowhere") + Separator + "kv.cfg", test::NoSuchDirectory,
         test::NoSuchDirectory},
        {std::string("plain") + Separator + "kv.cfg", 3, 3},
        {"locked.cfg", 5, 5},
        {"folder.cfg", 5, 5},
    };
    for (const Case& c : cases) {
        FileHandle file = -1;
        // Opening has to come before creating, since creating missing.cfg would leave a file for
        // it to find.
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
    EXPECT_EQ(fs::file_size(temp / "locked.cfg"), RecordSize); // not truncated
}

// Never opened, and closed already.
TEST_F(SystemFiles, BadHandleGivesSix) {
    FileHandle closed = -1;
    ASSERT_EQ(CreateFile("kv.cfg", closed), 0);
    ASSERT_EQ(CloseFile(closed), 0);
    // The three are a negative number, one this test never opened, and one that was valid until it
    // was closed.
    for (FileHandle file : {FileHandle(-1), FileHandle(99), closed}) {
        char byte = 0;
        std::size_t transferred = 0;
        EXPECT_EQ(ReadFile(file, &byte, 1, transferred), 6) << file;
        EXPECT_EQ(WriteFile(file, &byte, 1, transferred), 6) << file;
        EXPECT_EQ(FlushFile(file), 6) << file;
        EXPECT_EQ(CloseFile(file), 6) << file;
    }
}

TEST_F(SystemFiles, CheckWritableTellsReadOnlyAndDirectories) {
    temp.Write("free.cfg");
    test::MakeReadOnly(temp.Write("locked.cfg"));
    fs::create_directory(temp / "folder.cfg");
    // A file that does not exist gives 0 even where its directory is missing too, so 0 does not
    // promise that CreateFile will succeed: the test above has it fail in nowhere.
    EXPECT_EQ(CheckWritable("missing.cfg"), 0);
    EXPECT_EQ(CheckWritable(std::string("nowhere") + Separator + "missing.cfg"), 0);
    EXPECT_EQ(CheckWritable("free.cfg"), 0);
    EXPECT_EQ(CheckWritable("locked.cfg"), 5);
    EXPECT_EQ(CheckWritable("folder.cfg"), 5);
}

// Of the names a save gives its new files, those that no save holds go; the rest stays.
TEST_F(SystemFiles, LeftoversGoAndAFileInUseStays) {
    const test::LeftoverNames& names = test::Leftovers;
    for (const auto* list : {&names.Gone, &names.Kept})
        for (const std::string& name : *list)
            temp.Write(name);
    // Written first, so that the file exists when HeldOpen takes hold of it.
    temp.Write(names.InUse);
    for (const std::string& folder : names.KeptFolders)
        fs::create_directory(temp / folder);
    {
        // The removal must run inside this block, for the file is let go at the closing brace,
        // after which nothing would set it apart from a leftover.
        const test::HeldOpen inUse(names.InUse);
        ASSERT_TRUE(inUse.Held());
        RemoveLeftoversBeside("kv.cfg");
    }
    for (const std::string& name : names.Gone)
        EXPECT_FALSE(fs::exists(temp / name)) << name;
    for (const auto* list : {&names.Kept, &names.KeptFolders})
        for (const std::string& name : *list)
            EXPECT_TRUE(fs::exists(temp / name)) << name;
    EXPECT_TRUE(fs::exists(temp / names.InUse)) << names.InUse;
}

} // namespace
} // namespace kronvel
