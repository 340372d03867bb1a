// The run-time error stop: while its box is up nothing of the program runs, not across a chime
// minute either, and OK ends the program with the error number.
#include "tests/e2e/bar_fixture.h"

#include <chrono>
#include <functional>
#include <thread>

namespace kronvel::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Eight seconds before a quarter hour, a chime minute. The box must be up before the quarter;
// by the end of the watch the bar's 5-second timer has come round in minute 15.
const std::string BeforeQuarter = "@2026-05-03 10:14:52";
constexpr auto ToQuarter = std::chrono::seconds(8);
constexpr auto WatchEnd = ToQuarter + std::chrono::seconds(7);

class RuntimeErrorStop : public BarTest {
  protected:
    // A wave file the quarter's chime would play.
    RuntimeErrorStop() { WriteLevelWave(StartDir / "chime.wav", 12000); }

    void StartProgram() {
        started = Clock::now();
        Bar = std::make_unique<BarProcess>(StartDir, BeforeQuarter);
    }

    std::string WaitForStopBox() {
        const std::string box = WaitForWindow("Error");
        EXPECT_LT(Clock::now() - started, ToQuarter) << "the box came too late to tell";
        return box;
    }

    void WatchAcrossTheQuarter() { std::this_thread::sleep_until(started + WatchEnd); }

    Clock::time_point started;
};

TEST_F(RuntimeErrorStop, ShortConfigFileStopsWith100BeforeAnyBarAndNothingRunsBehindTheBox) {
    WriteBytes(ConfigFile(), std::vector<uint8_t>(127, 0));
    StartProgram();
    const std::string box = WaitForStopBox();
    ASSERT_FALSE(box.empty());
    EXPECT_TRUE(WaitUntil(Patience, [&] {
        return Bar->StandardError().find("Runtime error 100 at ") != std::string::npos;
    }));
    WatchAcrossTheQuarter();
    EXPECT_TRUE(ReadBytes(Bar->AudioFile()).empty()) << "a chime played behind the box";
    EXPECT_FALSE(WindowVisible(BarName));
    PressKeys(box, "Return");
    EXPECT_EQ(Bar->WaitForExit(), 100);
    EXPECT_EQ(ReadBytes(ConfigFile()).size(), 127u);
}

struct FailedSave {
    const char* Name;
    std::function<void(const std::string& bar)> Act; // the step that saves
};

class FailedSaveStop : public RuntimeErrorStop, public testing::WithParamInterface<FailedSave> {};

// The save finds a directory where kv.cfg belongs, so it stops with access denied.
TEST_P(FailedSaveStop, StopsWith5AndNothingRunsBehindTheBox) {
    StartProgram();
    const std::string bar = WaitForWindow(BarName);
    ASSERT_FALSE(bar.empty());
    std::filesystem::create_directory(ConfigFile());
    GetParam().Act(bar);
    const std::string box = WaitForStopBox();
    ASSERT_FALSE(box.empty());
    // A window that went from over the bar is drawn again from what the bar showed last.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Geometry place = WindowGeometry(bar);
    const Picture shown = ReadScreen(place);

    // Neither a click on Setup nor a drag reaches the bar.
    ClickAt(place.X + SetupX, place.Y + ButtonY);
    PressAndMove(place.X + 150, place.Y + 10, place.X + 250, place.Y + 200);
    ReleaseButton();
    WatchAcrossTheQuarter();
    EXPECT_FALSE(WindowVisible("Setup Kronvel"));
    const Geometry after = WindowGeometry(bar);
    EXPECT_EQ(after.X, place.X);
    EXPECT_EQ(after.Y, place.Y);
    EXPECT_TRUE(ReadScreen(place).Pixels == shown.Pixels) << "the line was drawn behind the box";
    EXPECT_TRUE(ReadBytes(Bar->AudioFile()).empty()) << "a chime played behind the box";

    PressKeys(box, "Return");
    EXPECT_EQ(Bar->WaitForExit(), 5);
    EXPECT_NE(Bar->StandardError().find("Runtime error 5 at "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Stop, FailedSaveStop,
                         testing::Values(FailedSave{"DragRelease",
                                                    [](const std::string&) {
                                                        PressAndMove(4 + 100, 4 + 10, 4 + 300,
                                                                     4 + 200);
                                                        ReleaseButton();
                                                    }},
                                         FailedSave{"SetupOk",
                                                    [](const std::string& bar) {
                                                        ClickInWindow(bar, SetupX, ButtonY);
                                                        const std::string setup =
                                                            WaitForWindow("Setup Kronvel");
                                                        PressKeys(setup, "Return");
                                                    }},
                                         FailedSave{"CloseButton",
                                                    [](const std::string& bar) {
                                                        ClickInWindow(bar, CloseX, ButtonY);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kronvel::e2e
