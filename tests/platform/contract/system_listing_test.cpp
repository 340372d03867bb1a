// The listing's tests that hold on every system.
#include "tests/platform/contract/system_listing.h"

namespace kronvel {
namespace {

namespace fs = std::filesystem;

TEST_F(SystemListing, ListsWaveNamesOfEveryKindInTheFileSystemsOrder) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    // Compared unsorted first, which checks the order against the file system's own; the sorted
    // comparison below then checks the names themselves whatever that order is.
    EXPECT_EQ(names, Entries(temp.path));
    // Sorting goes by byte value, so capitals come before small letters and A.WAV and F.Wav stand
    // ahead of b.wav.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.WAV", "F.Wav", "Glocke-ü.wav",
                                               "Grandfather clock.wav", "b.wav", "c.wav"}));
}

TEST_F(SystemListing, LeavesOutDirectoriesWithoutTheirAttribute) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", 0x27, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    std::vector<std::string> files = Entries(temp.path);
    // c.wav is the only directory among the matching names, so it alone leaves the expected list.
    std::erase(files, "c.wav");
    EXPECT_EQ(names, files);
}

TEST_F(SystemListing, ContinuesWhereItBeganAfterTheDirectoryChanges) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names{record.Name};
    // other holds z.wav, which would turn up among the names if the listing followed the current
    // directory.
    ASSERT_EQ(ChangeDirectory("other"), 0);
    while (FindNextEntry(record) == 0) {
        names.push_back(record.Name);
    }
    EXPECT_EQ(names, Entries(temp.path));

    // A new search, unlike a continued one, does start from the directory that is current now.
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, "z.wav");
}

TEST_F(SystemListing, EndLeavesTheNameAndARestartBeginsAgain) {
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    std::vector<std::string> names = ListToTheEnd(record);
    // ListToTheEnd has already met the end once; asking again must fail again and leave the last
    // name in the record.
    EXPECT_NE(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, names.back());

    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, names.front());
}

TEST_F(SystemListing, NoMatchGivesNonZeroAndKeepsTheName) {
    ListingRecord record;
    // Set beforehand so that a failed search that wrote to the record would show.
    record.Name = "kept.wav";
    ASSERT_EQ(ChangeDirectory("other"), 0);
    fs::remove(temp / "other" / "z.wav");
    temp.Write("other/z.wave"); // on Windows its short name Z~1.WAV would match
    EXPECT_NE(FindFirstEntry("*.wav", FA_ALL, record), 0);
    EXPECT_EQ(record.Name, "kept.wav");
    EXPECT_NE(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, "kept.wav");
}

// Each step reads the directory anew: an entry that has gone is passed over, and the name found
// last, once it has gone, leaves the listing at its place.
TEST_F(SystemListing, GoesOnAfterTheNameFoundLastWhateverHasGone) {
    const std::vector<std::string> names = Entries(temp.path);
    // Places 0 to 3 are used below.
    ASSERT_GE(names.size(), 4u);
    ListingRecord record;
    ASSERT_EQ(FindFirstEntry("*.wav", FA_ALL, record), 0);
    ASSERT_EQ(record.Name, names[0]);
    // The record still holds this name, so the next step must find its place without the entry
    // itself.
    fs::remove_all(temp / names[0]);
    ASSERT_EQ(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, names[1]);
    // Goes before the listing reaches it: the record stands at names[1], so the next step must
    // give names[3].
    fs::remove_all(temp / names[2]);
    ASSERT_EQ(FindNextEntry(record), 0);
    EXPECT_EQ(record.Name, names[3]);
}

} // namespace
} // namespace kronvel
