/*
 * Exercises ChangeDirectory, GetCurrentDirectory and the FindFirstEntry and FindNextEntry pair on
 * real directories made for each test. The first three tests check result codes, 0 for success,
 * and the path that follows. The listing tests share a fixture that fills a directory, enters it
 * and tells what std::filesystem finds there. The current directory belongs to the whole process,
 * so each step starts where the last one left it.
 */
#include "platform/directory.h"

#include "tests/platform/win32/system_temp_dir.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

TEST(SystemDirectory, CurrentDirectoryIsTheFullDosPathUncut) {
    TempDir temp;
    fs::path deep = temp / "Glocken-ü-日本";
    // Each pass adds 17 bytes, the separator included, so the path ends between 220 and 236 bytes:
    // long, yet below the 260 characters of MAX_PATH.
    while (Utf8(deep).size() < 220) {
        deep /= "a-directory-name";
    }
    fs::create_directories(deep);
    ASSERT_EQ(ChangeDirectory(Utf8(deep)), 0);
    const std::string current = GetCurrentDirectory();
    EXPECT_EQ(current, Utf8(deep));
    EXPECT_GE(current.size(), 220u);
    EXPECT_EQ(current.substr(1, 2), ":\\");
    EXPECT_NE(current.back(), '\\');

    ASSERT_EQ(ChangeDirectory("C:\\"), 0);
    EXPECT_EQ(GetCurrentDirectory(), "C:\\"); // a root keeps its backslash
}

TEST(SystemDirectory, ChangeDirectoryFollowsItsRules) {
    TempDir temp;
    fs::create_directories(temp / "sounds" / "bells");
    temp.Write("sounds/plain");
    fs::current_path(temp.path);
    const fs::path sounds = temp / "sounds";
    // Rows run in order, each from the directory the one before left, and a failing row expects
    // that directory again. The row with substr(3) drops "C:\" and reaches sounds only because the
    // row before it went to the root.
    struct Case {
        std::string Text;
        int Result;
        fs::path Current;
    } cases[] = {
        {"", 0, temp.path},
        {"sounds", 0, sounds},
        {"bells", 0, sounds / "bells"},
        {"..", 0, sounds},
        {"missing", 2, sounds},
        {"plain", 3, sounds}, // a file
        {"Q:", 3, sounds},    // no such drive
        {Utf8(sounds / "bells"), 0, sounds / "bells"},
        {"c:", 0, sounds / "bells"}, // the current drive, either case: nothing changes
        {"\\", 0, "C:\\"},
        {Utf8(sounds).substr(3), 0, sounds}, // from the root of the current drive
        {"", 0, sounds},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeDirectory(c.Text), c.Result) << '"' << c.Text << '"';
        EXPECT_EQ(GetCurrentDirectory(), Utf8(c.Current)) << '"' << c.Text << '"';
    }
}

// Wine's Z: is the Unix root; the prefix's drive_c is a directory of it.
TEST(SystemDirectory, EachDriveKeepsItsOwnCurrentDirectory) {
    const char* prefix = std::getenv("WINEPREFIX");
    if (prefix == nullptr) {
        GTEST_SKIP() << "needs Wine's drive Z:";
    }
    std::string other = std::string("Z:") + prefix + "/drive_c";
    std::replace(other.begin(), other.end(), '/', '\\');
    TempDir temp;
    fs::create_directories(temp / "sounds" / "bells");
    const std::string sounds = Utf8(temp / "sounds");
    // The last row passes only if drive C still remembers sounds\bells after the return to Z: and
    // the failed C:\missing.
    struct Case {
        std::string Text;
        int Result;
        std::string Current;
    } cases[] = {
        {sounds, 0, sounds},
        {other, 0, other},
        {"C:", 0, sounds}, // drive C with its own directory
        {"z:", 0, other},
        {"C:bells", 0, sounds + "\\bells"}, // relative to drive C's directory
        {"Z:", 0, other},
        {"C:\\missing", 2, other}, // a failure changes nothing, not even the drive
        {"C:", 0, sounds + "\\bells"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeDirectory(c.Text), c.Result) << '"' << c.Text << '"';
        EXPECT_EQ(GetCurrentDirectory(), c.Current) << '"' << c.Text << '"';
    }
}

class SystemListing : public ::testing::Test {
  protected:
    // c.wav is a directory whose name matches, d.wave and e.wav.bak are near misses, and
    // other/z.wav must stay out of a listing of the top directory.
    void SetUp() override {
        for (const char* name : {"A.WAV", "b.wav", "readme.txt", "d.wave", "e.wav.bak", "F.Wav",
                                 "Grandfather clock.wav", "Glocke-ü.wav"}) {
            temp.Write(name);
        }
        fs::create_directory(temp / "c.wav");
        fs::create_directories(temp / "other");
        temp.Write("other/z.wav");
        fs::current_path(temp.path);
    }

    // What the file system itself holds with the extension .wav in any case, in its own order.
    static std::vector<std::string> Entries(const fs::path& directory) {
        // Directories are kept too, so c.wav is among the names.
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            std::string extension = Utf8(entry.path().extension());
            std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
            if (extension == ".wav") {
                names.push_back(Utf8(entry.path().filename()));
            }
        }
        return names;
    }

    static std::vector<std::string> ListToTheEnd(ListingRecord& record) {
        // The record must come from a FindFirstEntry that succeeded, since its Name is taken as
        // the first entry; afterwards the listing is at its end.
        std::vector<std::string> names{record.Name};
        while (FindNextEntry(record) == 0) {
            names.push_back(record.Name);
        }
        return names;
    }

    // A directory that a listing holds open cannot be renamed.
    static bool HeldOpen(const fs::path& directory) {
        fs::path moved = directory;
        moved += "-moved";
        // Any failed move counts as held, so the directory must exist and the name with -moved
        // must be free.
        if (!MoveFileW(directory.c_str(), moved.c_str())) {
            return true;
        }
        MoveFileW(moved.c_str(), directory.c_str());
        return false;
    }

    // A listing of "held" begun there, from the directory above it.
    static void StartInHeld(ListingRecord& record) {
        ASSERT_EQ(ChangeDirectory("held"), 0);
        ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
        // Windows keeps a process's current directory open, which would block the rename by
        // itself; once outside, only the listing can hold it.
        ASSERT_EQ(ChangeDirectory(".."), 0);
    }

    TempDir temp;
};

TEST_F(SystemListing, ListsWaveNamesOfEveryKindInTheFileSystemsOrder) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    EXPECT_EQ(names, Entries(temp.path));
    // Sorted by byte, capitals first, and compared with a written list, so that the check does not
    // rest on Entries alone.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.WAV", "F.Wav", "Glocke-ü.wav",
                                               "Grandfather clock.wav", "b.wav", "c.wav"}));
}

TEST_F(SystemListing, LeavesOutDirectoriesWithoutTheirAttribute) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", 0x27, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    std::vector<std::string> files = Entries(temp.path);
    // c.wav is the only directory that matches, so without it just the files remain.
    std::erase(files, "c.wav");
    EXPECT_EQ(names, files);
}

TEST_F(SystemListing, ContinuesWhereItBeganAfterTheDirectoryChanges) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names{record.Name};
    ASSERT_EQ(ChangeDirectory("other"), 0);
    while (FindNextEntry(record) == 0) {
        names.push_back(record.Name);
    }
    EXPECT_EQ(names, Entries(temp.path));

    // The same record begun anew takes the current directory, which is now other, and no longer
    // the one it first listed.
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, "z.wav");
}

TEST_F(SystemListing, EndLeavesTheNameAndARestartBeginsAgain) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    // ListToTheEnd has already met the end; asking once more must fail again.
    EXPECT_NE(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, names.back());

    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, names.front());
}

TEST_F(SystemListing, NoMatchGivesNonZeroAndKeepsTheName) {
    ListingRecord record;
    record.Name = "kept.wav";
    ASSERT_EQ(ChangeDirectory("other"), 0);
    fs::remove(temp / "other" / "z.wav");
    temp.Write("other/z.wave"); // its short name Z~1.WAV matches, the name does not
    EXPECT_NE(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, "kept.wav");
    EXPECT_NE(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, "kept.wav");
}

TEST_F(SystemListing, RestartedAndDroppedListingsHoldNothingOpen) {
    fs::create_directory(temp / "held");
    temp.Write("held/a.wav");
    temp.Write("held/b.wav");
    const fs::path held = temp / "held";
    ListingRecord record;
    StartInHeld(record);
    // Shows that a listing under way does block the rename; without this the later checks would
    // prove nothing.
    EXPECT_TRUE(HeldOpen(held));
    // The current directory is the one above held, so the restart must let go of held while record
    // still lives.
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0); // restarted here
    EXPECT_FALSE(HeldOpen(held));

    {
        // Goes out of scope with one of the two files still to come, so its destruction has to
        // release the directory.
        ListingRecord dropped;
        StartInHeld(dropped);
        EXPECT_TRUE(HeldOpen(held));
    }
    EXPECT_FALSE(HeldOpen(held));
}

} // namespace
} // namespace kronvel
