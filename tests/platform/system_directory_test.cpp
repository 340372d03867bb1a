/*
 * The directory calls are run against a real temporary tree and compared with what the file system
 * itself reports. The current directory belongs to the whole process, so each test makes a TempDir
 * first, which remembers the old one and restores it. A listing starts with FindFirstEntry, goes
 * on with FindNextEntry on the same ListingRecord until that gives non-zero, and holds a
 * descriptor that the record must give up.
 */
#include "platform/directory.h"

#include "tests/platform/system_temp_dir.h"

#include <dirent.h>
#include <filesystem>
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

TEST(SystemDirectory, CurrentDirectoryIsTheFullPathUncut) {
    TempDir temp;
    fs::path deep = temp.path;
    // Each level adds 32 characters with its separator, so 20 levels give 640 and pass the 600
    // checked below whatever the temporary directory is called.
    for (int level = 0; level < 20; ++level) {
        deep /= "a-directory-name-of-some-length";
    }
    fs::create_directories(deep);
    fs::current_path(deep);
    EXPECT_EQ(GetCurrentDirectory(), deep.string());
    EXPECT_GT(GetCurrentDirectory().size(), 600u);
}

TEST(SystemDirectory, ChangeDirectoryFollowsItsRules) {
    TempDir temp;
    fs::create_directories(temp / "sounds" / "bells");
    fs::current_path(temp.path);
    struct Case {
        std::string Text;
        int Result;
        fs::path Current;
    } cases[] = {
        {"", 0, temp.path},
        {"sounds", 0, temp / "sounds"},
        {"bells", 0, temp / "sounds" / "bells"},
        {"..", 0, temp / "sounds"},
        {"missing", 2, temp / "sounds"},
        {(temp / "sounds" / "bells").string(), 0, temp / "sounds" / "bells"},
        {"", 0, temp / "sounds" / "bells"},
        {"C:", 2, temp / "sounds" / "bells"}, // no drives here: a name like any other
    };
    // The cases build on each other: each starts in the directory the one before left, so "bells"
    // is found only because "sounds" was entered. A failed change must leave the current directory
    // as it was.
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeDirectory(c.Text), c.Result) << '"' << c.Text << '"';
        EXPECT_EQ(GetCurrentDirectory(), c.Current.string()) << '"' << c.Text << '"';
    }
}

TEST(SystemDirectory, ChangeDirectoryIntoAFileFails) {
    TempDir temp;
    temp.Write("plain");
    fs::current_path(temp.path);
    // A name that exists but is no directory gives 3, unlike the 2 of a missing name.
    EXPECT_EQ(ChangeDirectory("plain"), 3);
    EXPECT_EQ(GetCurrentDirectory(), temp.path.string());
}

class SystemListing : public ::testing::Test {
  protected:
    // "d.wave" and "e.wav.bak" come close to the pattern but must not match, and z.wav shows up
    // only if a listing strays into "other".
    void SetUp() override {
        for (const char* name : {"A.WAV", "b.wav", "readme.txt", "d.wave", "e.wav.bak", "F.Wav"}) {
            temp.Write(name);
        }
        fs::create_directory(temp / "c.wav");
        fs::create_directories(temp / "other");
        temp.Write("other/z.wav");
        fs::current_path(temp.path);
    }

    // What the file system itself gives for the pattern, in its own order.
    static std::vector<std::string> Entries(const fs::path& directory) {
        std::vector<std::string> names;
        DIR* listing = opendir(directory.c_str());
        while (dirent* entry = readdir(listing)) {
            // Case is ignored, and the entry's type is not looked at, so the directory c.wav
            // counts too.
            if (fnmatch("*.wav", entry->d_name, FNM_CASEFOLD) == 0) {
                names.push_back(entry->d_name);
            }
        }
        closedir(listing);
        return names;
    }

    // Needs a record that FindFirstEntry has just filled, since its name is taken before the first
    // step.
    static std::vector<std::string> ListToTheEnd(ListingRecord& record) {
        std::vector<std::string> names{record.Name};
        while (FindNextEntry(record) == 0) {
            names.push_back(record.Name);
        }
        return names;
    }

    static int OpenDescriptors() {
        int count = 0;
        // The walk's own descriptor is counted as well, so only the difference between two counts
        // means anything.
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            ++count;
        }
        return count;
    }

    // Made before SetUp runs, so it remembers the directory from before the fixture's change.
    TempDir temp;
};

TEST_F(SystemListing, ListsWaveNamesOfEveryKindInTheFileSystemsOrder) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    EXPECT_EQ(names, Entries(temp.path));
    EXPECT_EQ(names.size(), 4u); // A.WAV, b.wav, F.Wav and the directory c.wav
}

TEST_F(SystemListing, LeavesOutDirectoriesWithoutTheirAttribute) {
    ListingRecord record;
    // This mask drops c.wav, which FA_ALL lets through; the other names keep their order.
    ASSERT_EQ(FindFirstEntry("*.wav", 0x27, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    std::vector<std::string> files = Entries(temp.path);
    std::erase(files, "c.wav");
    EXPECT_EQ(names, files);
}

TEST_F(SystemListing, ContinuesWhereItBeganAfterTheDirectoryChanges) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names{record.Name};
    // The listing is under way here and must stay with the directory it began in.
    ASSERT_EQ(ChangeDirectory("other"), 0);
    while (FindNextEntry(record) == 0) {
        names.push_back(record.Name);
    }
    EXPECT_EQ(names, Entries(temp.path));

    // A new search on the same record resolves the pattern in the current directory, now "other".
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, "z.wav");
}

TEST_F(SystemListing, EndLeavesTheNameAndARestartBeginsAgain) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    // Asking again past the end still fails and leaves the last name in place.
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
    EXPECT_NE(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, "kept.wav");
    // A search that found nothing leaves no listing to continue, so the next step fails too.
    EXPECT_NE(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, "kept.wav");
}

TEST_F(SystemListing, RestartedAndDroppedListingsHoldNothingOpen) {
    int before = OpenDescriptors();
    {
        ListingRecord record;
        // Each restart abandons a listing with three matches still to come; if the old one were
        // not closed, the count would climb with every round.
        for (int restart = 0; restart < 50; ++restart) {
            ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
        }
        EXPECT_EQ(OpenDescriptors(), before + 1);
    }
    // Leaving the block destroys the record, which must close its last listing.
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace
} // namespace kronvel
