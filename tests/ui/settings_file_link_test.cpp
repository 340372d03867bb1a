// A "kv.cfg" that is a symbolic link, as people keep their settings in a folder of their own:
// the save replaces the file behind the link, and the link stays as it was.
#include "tests/ui/settings_file_test_support.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <utility>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;
// A link's place and what it points to, both under the test's root; a target that starts with
// "/" is written as the absolute path there.
using Link = std::pair<std::string, std::string>;

class SettingsFileLinkTest : public SettingsFileTest {
  protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        Dotfiles = (Root / "dotfiles").string();
        fs::create_directory(Dotfiles);
    }

    void MakeLinks(const std::vector<Link>& links) {
        for (const auto& [place, target] : links)
            fs::create_symlink(target.starts_with('/') ? (Root.string() + target) : target,
                               Root / place);
    }

    // Each link still a link, pointing where it pointed.
    void ExpectLinksKept(const std::vector<Link>& links) {
        for (const auto& [place, target] : links) {
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(Root / place))) << place;
            EXPECT_EQ(fs::read_symlink(Root / place).string(),
                      target.starts_with('/') ? (Root.string() + target) : target)
                << place;
        }
    }

    std::string Linked() const { return Dotfiles + "/kv.cfg"; }

    std::string Dotfiles;
};

struct FollowedCase {
    const char* Name;
    std::vector<Link> Links;
    bool FileBefore;
    Names DotfilesAfter;
};

void PrintTo(const FollowedCase& c, std::ostream* out) {
    *out << c.Name;
}

class LinkFollowed : public SettingsFileLinkTest,
                     public testing::WithParamInterface<FollowedCase> {};

TEST_P(LinkFollowed, SaveReplacesTheLinkedFileInItsDirectoryAndKeepsTheLinks) {
    const FollowedCase& c = GetParam();
    MakeLinks(c.Links);
    if (c.FileBefore) {
        WriteBytes(Linked(), RecordOf(Defaults));
        fs::permissions(Linked(), fs::perms(0640));
    }

    SaveSettingsFile(StartDir, Sample);
    ExpectLinksKept(c.Links);
    EXPECT_EQ(ReadBytes(Linked()), RecordOf(Sample));
    if (c.FileBefore) {
        EXPECT_EQ(PermissionsOf(Linked()), fs::perms(0640));
    }
    EXPECT_EQ(EntriesOf(Dotfiles), c.DotfilesAfter) << "a save left a file behind";
    EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});

    Settings settings = Defaults;
    LoadSettingsFile(StartDir, settings);
    EXPECT_TRUE(SameSettings(settings, Sample));
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, LinkFollowed,
    testing::Values(
        FollowedCase{"Absolute", {{"start/kv.cfg", "/dotfiles/kv.cfg"}}, true, {"kv.cfg"}},
        FollowedCase{"RelativeChain",
                     {{"start/kv.cfg", "../dotfiles/current"}, {"dotfiles/current", "kv.cfg"}},
                     true,
                     {"current", "kv.cfg"}},
        // A link made before the first save gets its file there.
        FollowedCase{
            "ToAFileNotMadeYet", {{"start/kv.cfg", "../dotfiles/kv.cfg"}}, false, {"kv.cfg"}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct NowhereCase {
    const char* Name;
    std::vector<Link> Links;
    int Number;
};

void PrintTo(const NowhereCase& c, std::ostream* out) {
    *out << c.Name;
}

class LinkLeadingNowhere : public SettingsFileLinkTest,
                           public testing::WithParamInterface<NowhereCase> {};

TEST_P(LinkLeadingNowhere, SaveStopsWithItsNumberAndChangesNothing) {
    const NowhereCase& c = GetParam();
    MakeLinks(c.Links);
    const Names dotfilesBefore = EntriesOf(Dotfiles);
    EXPECT_EXIT(SaveSettingsFile(StartDir, Sample), testing::ExitedWithCode(c.Number),
                StopText(c.Number, "0001:0040"));
    ExpectLinksKept(c.Links);
    EXPECT_EQ(EntriesOf(Dotfiles), dotfilesBefore);
    EXPECT_EQ(StartDirEntries(), Names{"kv.cfg"});
    EXPECT_FALSE(fs::exists(Root / "gone"));
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, LinkLeadingNowhere,
    testing::Values(NowhereCase{"ToItself", {{"start/kv.cfg", "kv.cfg"}}, 3},
                    NowhereCase{"RoundTwoLinks",
                                {{"start/kv.cfg", "../dotfiles/kv.cfg"},
                                 {"dotfiles/kv.cfg", "../start/kv.cfg"}},
                                3},
                    NowhereCase{
                        "IntoADirectoryThatIsGone", {{"start/kv.cfg", "../gone/kv.cfg"}}, 2},
                    NowhereCase{"ToADirectory", {{"start/kv.cfg", "../dotfiles"}}, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where the linked file's directory takes no new file, a writable file is rewritten in place, as
// a plain kv.cfg would be; a read-only one stops the save.
TEST_F(SettingsFileLinkTest, LinkIntoADirectoryTakingNoNewFile) {
    const std::vector<Link> links = {{"start/kv.cfg", "/dotfiles/kv.cfg"}};
    MakeLinks(links);
    WriteBytes(Linked(), RecordOf(Defaults));
    fs::permissions(Linked(), fs::perms(0666));
    fs::permissions(Dotfiles, fs::perms(0555));
    EXPECT_EXIT(SaveAsNobody(StartDir, Sample), testing::ExitedWithCode(0), "");
    ExpectLinksKept(links);
    EXPECT_EQ(ReadBytes(Linked()), RecordOf(Sample));
    EXPECT_EQ(EntriesOf(Dotfiles), Names{"kv.cfg"});

    fs::permissions(Linked(), fs::perms(0444));
    EXPECT_EXIT(SaveAsNobody(StartDir, Defaults), testing::ExitedWithCode(5),
                StopText(5, "0001:0040"));
    ExpectLinksKept(links);
    EXPECT_EQ(ReadBytes(Linked()), RecordOf(Sample));
}

} // namespace
} // namespace kronvel
