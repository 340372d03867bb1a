// The chime folder on a share that stops answering after the bar has started: the bar goes on
// answering, the chime gives the beep, a later chime plays once the share answers again, the
// bar holds nothing in the folder between chimes, and it ends with the share still hanging.
#include "tests/e2e/chime_folder_change.h"
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/stalled_folder.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

// Whether the process has its working directory or any open file in the folder.
bool HoldsAnythingIn(pid_t pid, const fs::path& folder) {
    const fs::path proc = "/proc/" + std::to_string(pid);
    std::error_code error;
    auto inside = [&](const fs::path& link) {
        const std::string target = fs::read_symlink(link, error).string();
        return target.starts_with(folder.string());
    };
    if (inside(proc / "cwd"))
        return true;
    for (const auto& fd : fs::directory_iterator(proc / "fd", error))
        if (inside(fd.path()))
            return true;
    return false;
}

class StalledFolder : public StalledFolderTestOf<BarTest> {};

// The bar heard through a sound server, its chime file the share's first wave.
class HeardStalledFolder : public StalledFolder {
  protected:
    // In a chime minute: the start-up pass chimes. The bar's window, or empty when none came.
    std::string StartInAChimeMinute() {
        if (!Folder.Mounted() || !server.Ready())
            return "";
        WriteBytes(ConfigFile(), RecordWithChime((Share / "chimes" / "a.wav").string()));
        return StartBar("@2026-05-03 10:15:00", server.ClientEnvironment());
    }

    const SoundServer server{Dir.Path() / "server"};
    const fs::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording{server, recorded};
};

TEST_F(HeardStalledFolder, TheBarAnswersBeepsPlaysOnceItAnswersAndEndsWhileItHangs) {
    Folder.Stall();
    const std::string bar = StartInAChimeMinute();
    ASSERT_FALSE(bar.empty()) << server.Log();
    ClickInWindow(bar, AboutX, ButtonY);
    const std::string about = WaitForWindow(AboutName);
    ASSERT_FALSE(about.empty());
    EXPECT_FALSE(Beeped(ReadBytes(recorded))) << "the bar answered only once the chime gave up";
    PressKeys(about, "Return");
    ASSERT_TRUE(WaitForWindowGone(AboutName));
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Beeped(ReadBytes(recorded)); }))
        << "a chime whose folder did not answer gave no beep";

    // Answering again, the folder's listing begins with the next chime.
    Folder.Answer();
    ChimeNow(bar);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), FirstShareLevel); }))
        << "the first wave did not play once the folder answered";
    EXPECT_FALSE(HoldsAnythingIn(Bar->Pid(), Share));
    ChimeNow(bar);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), SecondShareLevel); }))
        << "the listing did not go on";

    // Hanging again, with a chime waiting on it: the bar ends all the same, and what waited on
    // the folder ends once it answers.
    Folder.Stall();
    ChimeNow(bar);
    const std::vector<pid_t> left = ChildrenOf(Bar->Pid());
    ClickInWindow(bar, CloseX, ButtonY);
    EXPECT_EQ(Bar->WaitForExit(), 0) << "the bar did not end while its folder hung";
    Folder.Answer();
    for (const pid_t child : left)
        EXPECT_TRUE(WaitUntil(Patience, [&] { return waitpid(child, nullptr, WNOHANG) != 0; }))
            << "process " << child << " of the bar's stayed";
}

// A file whose open hangs holds its player, given up after five seconds with the beep, and not
// the bar, which goes on with the next wave once the folder answers.
TEST_F(HeardStalledFolder, AWaveWhoseOpenHangsGivesTheBeepAndTheNextChimeTheNextWave) {
    Folder.StallOpens();
    const std::string bar = StartInAChimeMinute();
    ASSERT_FALSE(bar.empty()) << server.Log();
    ASSERT_TRUE(WaitUntil(Patience, [&] { return Beeped(ReadBytes(recorded)); }))
        << "a wave whose open hung gave no beep";
    ClickInWindow(bar, AboutX, ButtonY);
    const std::string about = WaitForWindow(AboutName, 3);
    ASSERT_FALSE(about.empty()) << "the bar waited on the player it gave up";
    PressKeys(about, "Return");
    ASSERT_TRUE(WaitForWindowGone(AboutName));

    Folder.Answer();
    ChimeNow(bar);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), SecondShareLevel); }))
        << "the next chime did not play the next wave";
}

// Between chimes the bar holds nothing there: the share can be unmounted while the bar runs.
TEST_F(StalledFolder, AShareWhoseChimesPlayedCanBeUnmountedWhileTheBarRuns) {
    ASSERT_TRUE(Folder.Mounted());
    WriteBytes(ConfigFile(), RecordWithChime((Share / "chimes" / "a.wav").string()));
    const std::string bar = StartBar("@2026-05-03 10:15:00 x0.1");
    ASSERT_FALSE(bar.empty()) << Bar->StandardError();
    EXPECT_TRUE(
        WaitUntil(Patience, [&] { return Holds(ReadBytes(Bar->AudioFile()), FirstShareLevel); }));
    EXPECT_TRUE(WaitUntil(Patience, [&] { return ChildrenOf(Bar->Pid()).empty(); }));
    EXPECT_FALSE(HoldsAnythingIn(Bar->Pid(), Share));
    EXPECT_TRUE(Folder.Unmount()) << "the share is busy";
}

// Typing a path into the hanging share in File Open, and Setup's OK with the chime file there.
TEST_F(StalledFolder, FileOpenAndSetupStayUsable) {
    ASSERT_TRUE(Folder.Mounted());
    // The clock at its own pace: the bar's waits keep to it.
    const std::string bar = StartBar("@2026-05-03 10:20:00");
    ASSERT_FALSE(bar.empty()) << Bar->StandardError();
    Folder.Stall();
    std::string setup = OpenSetup(bar);
    ASSERT_FALSE(setup.empty());
    const std::string open = OpenFileOpen(setup);
    ASSERT_FALSE(open.empty());
    TypeByHand(open, (Share / "chimes" / "").string());
    PressKeys(open, "Return");
    PressKeys(open, "Escape");
    EXPECT_TRUE(WaitForWindowGone(FileOpenName, 3)) << "File Open froze on the hanging folder";

    ClickMiddle(setup, WavePathEdit);
    PressKeys(setup, "End shift+Home");
    TypeText(setup, (Share / "chimes" / "b.wav").string());
    ClickMiddle(setup, OkButton);
    EXPECT_TRUE(WaitForWindowGone(SetupName, 3)) << "Setup froze on the hanging folder";
    ClickInWindow(bar, AboutX, ButtonY);
    EXPECT_FALSE(WaitForWindow(AboutName, 3).empty());
}

} // namespace
} // namespace kronvel::e2e
