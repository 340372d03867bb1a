// kronvel.exe follows the system's time zone while it runs: Wine reads it again as it changes.
#include "tests/e2e/sound_server.h"
#include "tests/e2e/win32/windows_bar.h"
#include "tests/e2e/zone_chime.h"

namespace kronvel::e2e {
namespace {

using WindowsZone = ZoneChimeTest<WindowsBarTest>;

TEST_F(WindowsZone, HourlyChimeComesAtTheNewZonesFullHour) {
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);
    ExpectTheChimeAtTheNewZonesFullHour([&] { return ReadBytes(recorded); },
                                        server.ClientEnvironment());
}

} // namespace
} // namespace kronvel::e2e
