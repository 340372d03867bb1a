// Sound on a machine where the wave player cannot work: its program is missing, or the sound
// library it finds first goes by SDL's name but has none of its functions.
#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/window.h"

#include "tests/platform/contract/system_wave_files.h"
#include "tests/platform/x11/sound/wave_player_program.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

TEST(SystemWaveWithoutSdl, OpenFailsAsWithoutSoundHardwareAndTheBeepRingsTheBell) {
    TempDir temp;
    std::filesystem::current_path(temp.path);
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(800)));
    Window window{nullptr, "bell"};
    window.Attr.W = 100;
    window.Attr.H = 20;

    const struct {
        const char* Name;
        void (*Arrange)();
    } cases[] = {
        {"no player program", [] { UseWavePlayerProgram("/nonexistent/kronvel-wave-player"); }},
        {"an empty sound library",
         [] {
             UseBuiltWavePlayer();
             WaitPatientlyOnThePlayer();
             setenv("LD_LIBRARY_PATH", KRONVEL_EMPTY_SDL_DIR, 1);
         }},
    };
    bool displayOpen = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange();
        EXPECT_EQ(RefusalOf("bell.wav"), MCIERR_HARDWARE);
        EXPECT_EQ(RunningWavePlayers(), 0);
        if (!displayOpen) {
            EXPECT_FALSE(MessageBeep(0)); // no sound and no display yet
            ASSERT_TRUE(displayOpen = window.Create());
        }
        EXPECT_TRUE(MessageBeep(0)); // the X bell
        EXPECT_EQ(RunningWavePlayers(), 0);
    }
}

} // namespace
} // namespace kronvel
