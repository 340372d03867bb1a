// Sound on a machine where SDL cannot be used: a library of SDL's name without its functions is
// loaded first, so the platform finds that one when it loads SDL at the first sound.
#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/window.h"
#include "platform/x11/audio_output.h"

#include "tests/platform/system_temp_dir.h"
#include "tests/platform/system_wave_files.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

TEST(SystemWaveWithoutSdl, OpenFailsAsWithoutSoundHardwareAndTheBeepRingsTheBell) {
    void* emptySdl = dlopen(KRONVEL_EMPTY_SDL, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(emptySdl, nullptr) << dlerror();
    TempDir temp;
    std::filesystem::current_path(temp.path);
    WriteBytes(temp / "bell.wav", WaveBytes({}, SoundBytes(800)));

    MCI_OPEN_PARMS open{0, 0, 0, nullptr, "bell.wav", nullptr};
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), MCIERR_HARDWARE);
    EXPECT_EQ(open.wDeviceID, 0);
    EXPECT_FALSE(StartAudio());
    EXPECT_EQ(OpenOutputs(), 0);

    EXPECT_FALSE(MessageBeep(0)); // no sound and no display yet
    Window window{nullptr, "bell"};
    window.Attr.W = 100;
    window.Attr.H = 20;
    ASSERT_TRUE(window.Create());
    EXPECT_TRUE(MessageBeep(0)); // the X bell
    EXPECT_EQ(OpenOutputs(), 0);
    dlclose(emptySdl);
}

} // namespace
} // namespace kronvel
