// kronvel.exe's ticks on the clock's 5-s marks, heard through a sound server of the test's own.
#include "tests/e2e/sound_server.h"
#include "tests/e2e/tick_marks.h"
#include "tests/e2e/win32/windows_bar.h"

namespace kronvel::e2e {
namespace {

using WindowsTickMarks = TickMarksTest<WindowsBarTest>;

// Wine takes a few seconds to start the program: ten before 10:14.
TEST_F(WindowsTickMarks, ChimeAndNewMinuteComeWithinASecondOfTheClocksAfterStartAndJumps) {
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);
    ExpectTicksOnTheMarks([&] { return ReadBytes(recorded); }, server.ClientEnvironment(), 10);
}

} // namespace
} // namespace kronvel::e2e
