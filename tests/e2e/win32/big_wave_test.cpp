// kronvel.exe's chime of a very large wave through the real multimedia system: the bar goes on
// answering while the wave opens and plays, and the multimedia system reads the file as it
// plays instead of holding all of it in the bar's process.
#include "tests/e2e/big_wave.h"
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/win32/windows_bar.h"

#include <string>

namespace kronvel::e2e {
namespace {

class WindowsBigWave : public WindowsBarTest {};

TEST_F(WindowsBigWave, TheBarAnswersWhileItPlaysAndHoldsNotTheFile) {
    WriteBigWave(StartDir / "big.wav", 12000);
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);

    // The first tick comes in minute 15, three seconds after the start.
    const std::string bar = StartBar("@2026-05-03 10:14:57", server.ClientEnvironment());
    ASSERT_FALSE(bar.empty());
    const std::vector<long> pid = PropertyWords(bar, "_NET_WM_PID");
    ASSERT_EQ(pid.size(), 1u) << "the window names no process";
    const pid_t process = pid_t(pid[0]);
    ASSERT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), 12000); }))
        << "the big wave did not arrive at the sink";
    ClickInWindow(bar, AboutX, ButtonY);
    EXPECT_FALSE(WaitForWindow(AboutName).empty()) << "the bar did not answer the click";
    EXPECT_FALSE(server.SinkInputs().empty()) << "the big wave no longer plays";
    const long peak = PeakMemoryKb(process);
    EXPECT_GT(peak, 0) << "the bar has gone";
    // Wine itself takes about 30 MB; the file would take 200 more.
    EXPECT_LT(peak, 100 << 10) << "the bar holds the file";
}

} // namespace
} // namespace kronvel::e2e
