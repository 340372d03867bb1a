/*
 * Checks the current directory and the listing calls against a real Linux file system. The
 * directory tests first move the whole process into a temporary tree and then ask where it is. The
 * listing test counts the process's open descriptors around each step.
 */
#include "platform/directory.h"

#include "tests/platform/contract/system_directory_changes.h"
#include "tests/platform/contract/system_listing.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

TEST(SystemDirectory, CurrentDirectoryIsTheFullPathUncut) {
    TempDir temp;
    fs::path deep = temp.path;
    // Twenty names of 31 letters, each with a separator, make 640 bytes below the temporary
    // directory.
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
    // Each row starts where the one before it ended, so a row with an error also shows that the
    // directory stayed as it was.
    const DirectoryChange changes[] = {
        {"", 0, temp.path},
        {"sounds", 0, temp / "sounds"},
        {"bells", 0, temp / "sounds" / "bells"},
        {"..", 0, temp / "sounds"},
        {"missing", 2, temp / "sounds"},
        {(temp / "sounds" / "bells").string(), 0, temp / "sounds" / "bells"},
        {"", 0, temp / "sounds" / "bells"},
        {"C:", 2, temp / "sounds" / "bells"}, // no drives here: a name like any other
    };
    ExpectChanges(changes);
}

TEST(SystemDirectory, ChangeDirectoryIntoAFileFails) {
    TempDir temp;
    temp.Write("plain");
    fs::current_path(temp.path);
    EXPECT_EQ(ChangeDirectory("plain"), 3);
    EXPECT_EQ(GetCurrentDirectory(), temp.path.string());
}

int OpenDescriptors() {
    int count = 0;
    // The iterator's own descriptor is counted too, but equally in each call, so two counts can be
    // compared.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// Between its steps a listing holds no descriptor: the folder can be taken away.
TEST_F(SystemListing, AListingInProgressHoldsNothingOpen) {
    const int before = OpenDescriptors();
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(OpenDescriptors(), before);
    ASSERT_EQ(FindNextEntry(record), 0);
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace
} // namespace kronvel
