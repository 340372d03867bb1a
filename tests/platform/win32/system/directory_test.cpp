#include "platform/directory.h"

#include "platform/win32/system/windows_api.h"

#include "tests/platform/contract/system_directory_changes.h"
#include "tests/platform/contract/system_listing.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

TEST(SystemDirectory, CurrentDirectoryIsTheFullDosPathUncut) {
    TempDir temp;
    fs::path deep = temp / "Glocken-ü-日本";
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
    const DirectoryChange changes[] = {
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
    ExpectChanges(changes);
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

// A directory that a listing holds open cannot be renamed.
bool HeldOpen(const fs::path& directory) {
    fs::path moved = directory;
    moved += "-moved";
    if (!MoveFileW(directory.c_str(), moved.c_str())) {
        return true;
    }
    MoveFileW(moved.c_str(), directory.c_str());
    return false;
}

// A listing of "held" begun there, from the directory above it.
void StartInHeld(ListingRecord& record) {
    ASSERT_EQ(ChangeDirectory("held"), 0);
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    ASSERT_EQ(ChangeDirectory(".."), 0);
}

// Between its steps a listing holds nothing of its directory, which can be moved away; it goes on
// there all the same.
TEST_F(SystemListing, AListingInProgressHoldsNothingOpen) {
    fs::create_directory(temp / "held");
    temp.Write("held/a.wav");
    temp.Write("held/b.wav");
    ListingRecord record;
    StartInHeld(record);
    EXPECT_FALSE(HeldOpen(temp / "held"));
    ASSERT_EQ(FindNextEntry(record), 0);
    EXPECT_FALSE(HeldOpen(temp / "held"));
}

} // namespace
} // namespace kronvel
