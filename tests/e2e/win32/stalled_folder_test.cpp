// kronvel.exe with its chime folder on a share that stops answering, seen through drive Z: the
// bar goes on answering, a later chime plays once the share answers again, the listing going on
// as ever, and the bar ends with the share still hanging.
#include "tests/e2e/chime_folder_change.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/stalled_folder.h"
#include "tests/e2e/win32/windows_bar.h"

#include <sys/wait.h>

namespace kronvel::e2e {
namespace {

class WindowsStalledFolder : public StalledFolderTestOf<WindowsBarTest> {};

TEST_F(WindowsStalledFolder, TheBarAnswersPlaysOnceItAnswersAndEndsWhileItHangs) {
    ASSERT_TRUE(Folder.Mounted());
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);
    WriteBytes(ConfigFile(), RecordWithChime(WindowsPath(Share / "chimes" / "a.wav")));

    Folder.Stall();
    const auto started = std::chrono::steady_clock::now();
    const std::string bar = StartBar("@2026-05-03 10:15:00", server.ClientEnvironment());
    ASSERT_FALSE(bar.empty()) << Bar->StandardError();
    ClickInWindow(bar, AboutX, ButtonY);
    const std::string about = WaitForWindow(AboutName);
    ASSERT_FALSE(about.empty());
    // Wine sounds the beep as the X bell, which the sound server does not hear: the chime's time
    // is what shows that the bar did not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, FolderPatienceForTests)
        << "the bar answered only once the chime gave up";
    PressKeys(about, "Return");
    ASSERT_TRUE(WaitForWindowGone(AboutName));

    Folder.Answer();
    ChimeNow(bar);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), FirstShareLevel); }))
        << "the first wave did not play once the folder answered";
    ChimeNow(bar);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), SecondShareLevel); }))
        << "the listing did not go on";

    Folder.Stall();
    ChimeNow(bar);
    ClickInWindow(bar, CloseX, ButtonY);
    EXPECT_EQ(Bar->WaitForExit(), 0) << "the bar did not end while its folder hung";
    Folder.Answer();
}

// Typing a path into the hanging share in File Open, and Setup's OK with the chime file there.
TEST_F(WindowsStalledFolder, FileOpenAndSetupStayUsable) {
    ASSERT_TRUE(Folder.Mounted());
    const std::string bar = StartBar("@2026-05-03 10:20:00");
    ASSERT_FALSE(bar.empty()) << Bar->StandardError();
    Folder.Stall();
    const std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    const std::string open = OpenFileOpen(setup);
    ASSERT_FALSE(open.empty());
    TypeByHand(open, WindowsPath(Share / "chimes") + "\\");
    PressKeys(open, "Return");
    PressKeys(open, "Escape");
    EXPECT_TRUE(WaitForWindowGone(FileOpenName, 5)) << "File Open froze on the hanging folder";

    ClickMiddle(setup, WavePathEdit);
    PressKeys(setup, "End shift+Home");
    TypeText(setup, WindowsPath(Share / "chimes" / "b.wav"));
    ClickMiddle(setup, OkButton);
    EXPECT_TRUE(WaitForWindowGone(SetupName, 5)) << "Setup froze on the hanging folder";
    ClickInWindow(bar, AboutX, ButtonY);
    EXPECT_FALSE(WaitForWindow(AboutName, 5).empty());
}

} // namespace
} // namespace kronvel::e2e
