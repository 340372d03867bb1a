// kronvel.exe's bar: where it stands, what it draws, and how it ends.
#include "tests/e2e/bar_look.h"
#include "tests/e2e/win32/windows_bar.h"

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

class WindowsLifeCycle : public WindowsBarTest {};

TEST_F(WindowsLifeCycle, FirstStartDrawsTheBarAtFourFourAndCloseSavesTheDefaultsOnce) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    // Its instance name and its class name, each ended by a zero byte.
    const std::string names = '\0' + Property(bar, "WM_CLASS");
    EXPECT_NE(names.find(std::string("\0kronvel.exe\0", 13)), std::string::npos)
        << "not the Windows program's window";
    const Geometry place = WindowGeometry(bar);
    EXPECT_EQ(place.X, 4);
    EXPECT_EQ(place.Y, 4);
    EXPECT_EQ(place.W, 370);
    EXPECT_EQ(place.H, 23);
    ExpectTheDrawnBar(WaitForDrawnBar({4, 4, 370, 23}));
    EXPECT_FALSE(fs::exists(ConfigFile()));

    ClickInWindow(bar, CloseX, ButtonY);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(saves.Count(), 1);
    ExpectDefaultRecord(ReadBytes(ConfigFile()), WindowsPath(StartDir / "realbird.wav"));
    EXPECT_TRUE(WaitForWindowGone(BarName));
}

// A stored place off the screen, wholly or in part: the bar stands exactly there, and a close
// request, the one way to close a bar whose buttons are off the screen, saves it unchanged. (Its
// X window is not shown when none of it is on the screen.)
class WindowsStoredPlace : public WindowsBarTest,
                           public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WindowsStoredPlace, BarStandsExactlyThereAndTheCloseRequestKeepsIt) {
    const auto [x, y] = GetParam();
    std::vector<uint8_t> record(128, 0);
    SetWord(record, WindowXOffset, x);
    SetWord(record, WindowYOffset, y);
    WriteBytes(ConfigFile(), record);
    Bar = std::make_unique<BarProcess>(WindowsBuild(), StartDir);
    const std::string bar = WaitForAnyWindow(BarName);
    ASSERT_FALSE(bar.empty());
    const Geometry place = WindowGeometry(bar);
    EXPECT_EQ(place.X, x);
    EXPECT_EQ(place.Y, y);

    SendCloseRequest(bar);
    EXPECT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(ReadBytes(ConfigFile()), record);
}

INSTANTIATE_TEST_SUITE_P(Places, WindowsStoredPlace,
                         testing::Values(std::pair{-100, 5000}, std::pair{-100, 300}),
                         [](const auto& info) {
                             return "XMinus" + std::to_string(-info.param.first) + "Y" +
                                    std::to_string(info.param.second);
                         });

} // namespace
} // namespace kronvel::e2e
