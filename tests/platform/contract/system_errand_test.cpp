// Errands on every system: their calls are made by a process of the program's own, whose
// current directory the program can take as its own without its process entering it.
#include "platform/errand.h"
#include "platform/path_form.h"

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

ErrandClock::time_point Soon() {
    return ErrandClock::now() + std::chrono::seconds(30);
}

// Long enough for a process to start on a slow system, as the dialogs wait.
constexpr std::chrono::seconds Wait{20};

TEST(SystemErrand, EntersAndListsTheFolderWhileTheProgramStaysWhereItWas) {
    TempDir temp;
    fs::create_directory(temp / "chimes");
    temp.Write("chimes/a.wav");
    temp.Write("chimes/b.wav");
    fs::current_path(temp.path);

    Errand first;
    first.Calls = {{ErrandCall::ChangeDirectory, "chimes"},
                   {ErrandCall::FindFirstEntry, "*.wav", FA_ALL}};
    ASSERT_EQ(SendErrand(first, Soon(), Wait), ErrandState::Answered);
    EXPECT_EQ(first.Calls[0].Result, 0);
    EXPECT_EQ(first.Calls[1].Result, 0);
    EXPECT_EQ(first.Current, Utf8(temp / "chimes"));
    EXPECT_EQ(GetCurrentDirectory(), Utf8(temp.path));
    TakeCurrentDirectory(first.Current);
    EXPECT_EQ(GetCurrentDirectory(), Utf8(temp / "chimes"));
    EXPECT_EQ(fs::current_path(), temp.path);

    // The listing goes on in the next errand, and ends in the one after.
    Errand next;
    next.Calls = {{ErrandCall::FindNextEntry}};
    next.Listing = first.Listing;
    ASSERT_EQ(SendErrand(next, Soon(), Wait), ErrandState::Answered);
    EXPECT_EQ(next.Calls[0].Result, 0);
    EXPECT_NE(next.Listing.Name, first.Listing.Name);
    Errand last;
    last.Calls = {{ErrandCall::FindNextEntry}};
    last.Listing = next.Listing;
    ASSERT_EQ(SendErrand(last, Soon(), Wait), ErrandState::Answered);
    EXPECT_NE(last.Calls[0].Result, 0);

    // Anything that moves the program itself makes its own directory current again.
    ASSERT_EQ(ChangeDirectory(Utf8(temp.path)), 0);
    EXPECT_EQ(GetCurrentDirectory(), Utf8(temp.path));
}

TEST(SystemErrand, GivesWhatTheCallsGaveTheirFailuresToo) {
    TempDir temp;
    temp.Write("kept.wav");
    fs::current_path(temp.path);
    const std::string file = Utf8(temp / "kept.wav");
    Errand errand;
    errand.Calls = {{ErrandCall::ChangeDirectory, "missing"}, {ErrandCall::FittingPath, file, 10}};
    ASSERT_EQ(SendErrand(errand, Soon(), Wait), ErrandState::Answered);
    EXPECT_NE(errand.Calls[0].Result, 0);
    EXPECT_EQ(errand.Calls[1].Answer, FittingPath(file, 10));
    EXPECT_EQ(errand.Current, Utf8(temp.path));
}

TEST(SystemErrand, ADeadlinePassedGivesUpAtOnce) {
    Errand errand;
    errand.Calls = {{ErrandCall::ChangeDirectory, ""}};
    EXPECT_EQ(SendErrand(errand, ErrandClock::now(), Wait), ErrandState::GivenUp);
}

} // namespace
} // namespace kronvel
