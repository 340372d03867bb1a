// kv.cfg is the same record on both systems: what one build saves, the other loads, each field as
// it stands, its wave path included, and saves again unchanged.
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/win32/windows_bar.h"

namespace kronvel::e2e {
namespace {

class RecordsAcrossBuilds : public WindowsBarTest {
  protected:
    // Every setting changed in Setup, then the bar dragged to (204, 304), and closed: the record
    // that the build saves, with its own form of the wave path.
    std::vector<uint8_t> ChangeAndSave(const Program& build, const std::string& wavePath) {
        SaveCounter saves(StartDir, "kv.cfg");
        const std::string bar = StartBar(build);
        EXPECT_FALSE(bar.empty());
        const std::string setup = OpenSetup(bar);
        EXPECT_FALSE(setup.empty());
        ChangeSettings(setup);
        ClickMiddle(setup, OkButton);
        EXPECT_TRUE(WaitForWindowGone(SetupName));
        PressAndMove(4 + 100, 4 + 10, 4 + 100 + 200, 4 + 10 + 300);
        EXPECT_TRUE(WaitUntil(Patience, [&] { return WindowGeometry(bar).Y == 304; }));
        ReleaseButton();
        EXPECT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 2; }));
        ClickInWindow(bar, CloseX, ButtonY);
        EXPECT_EQ(Bar->WaitForExit(), 0);
        const auto record = ReadBytes(ConfigFile());
        ExpectChangedRecord(record, wavePath, 204, 304);
        return record;
    }

    // The other build started on the record: it stands at the record's place, and its close
    // saves the record as it was.
    void ExpectLoadedBy(const Program& build, const std::vector<uint8_t>& record) {
        const std::string bar = StartBar(build);
        ASSERT_FALSE(bar.empty());
        const Geometry place = WindowGeometry(bar);
        EXPECT_EQ(place.X, 204);
        EXPECT_EQ(place.Y, 304);
        ClickInWindow(bar, CloseX, ButtonY);
        EXPECT_EQ(Bar->WaitForExit(), 0);
        EXPECT_EQ(ReadBytes(ConfigFile()), record);
    }
};

TEST_F(RecordsAcrossBuilds, RecordOfTheLinuxBuildLoadsInTheWindowsBuild) {
    const auto record = ChangeAndSave(LinuxBuild(Dir.Path()), (StartDir / "realbird.wav").string());
    ExpectLoadedBy(WindowsBuild(), record);
}

TEST_F(RecordsAcrossBuilds, RecordOfTheWindowsBuildLoadsInTheLinuxBuild) {
    const auto record = ChangeAndSave(WindowsBuild(), WindowsPath(StartDir / "realbird.wav"));
    ExpectLoadedBy(LinuxBuild(Dir.Path()), record);
}

} // namespace
} // namespace kronvel::e2e
