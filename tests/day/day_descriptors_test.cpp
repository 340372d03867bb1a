// A whole day of chimes every quarter hour, under a clock 480 times as fast, some of them
// beeps, some given up: at its end the bar holds the same descriptors, sockets above all, as before
// its first chime, and no player is left. A player that answers late, is given up, or fails is the
// path that once kept one socket for good.
#include "tests/e2e/bar_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Rate = 480;
// Fourteen minutes before the first chime, at 10:00, and to a little after the last one, at 10:00
// the next day.
constexpr const char* Start = "2026-05-03 09:46:00";
constexpr double Day = (24 * 3600 + 14 * 60 + 30.0) / Rate;

// The bar's descriptors by kind: sockets, directories (a listing that runs holds its own) and
// the rest.
std::map<std::string, int> DescriptorsOf(pid_t pid) {
    std::map<std::string, int> kinds;
    std::error_code error;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code gone; // closed while we looked
        const std::string target = fs::read_symlink(fd.path(), gone).string();
        ++kinds[target.starts_with("socket:")       ? "sockets"
                : fs::is_directory(fd.path(), gone) ? "directories"
                                                    : "files"];
    }
    return kinds;
}

class DayOfDescriptors : public BarTest {};

TEST_F(DayOfDescriptors, TheBarEndsTheDayWithTheDescriptorsItStartedWith) {
    for (const auto& wave : fs::directory_iterator(KRONVEL_BINARY_DIR "/resources/chimes"))
        fs::copy_file(wave.path(), StartDir / wave.path().filename());
    // Its turn in the listing gives the beep.
    WriteBytes(StartDir / "broken.wav", {'n', 'o', ' ', 'w', 'a', 'v', 'e'});

    OpenWatch audio(Dir.Path(), "audio.raw");
    const std::string window = StartBar("@" + std::string(Start) + " x" + std::to_string(Rate));
    ASSERT_FALSE(window.empty()) << Bar->StandardError();
    const pid_t bar = Bar->Pid();
    const Clock::time_point started = Clock::now();
    ASSERT_TRUE(audio.NewOpens().empty()) << "the bar came up too late to see it before a chime";
    const std::map<std::string, int> before = DescriptorsOf(bar);

    // Under a clock this fast the five seconds in which a player must say that it has its sound
    // are ten milliseconds: a slow build on a busy machine has its chimes given up, silent, and
    // that is a path to count too. The players seen show that the day chimed.
    int sounds = 0;
    std::set<pid_t> players;
    while (Clock::now() - started < std::chrono::duration<double>(Day)) {
        ASSERT_TRUE(Bar->Running()) << Bar->StandardError();
        sounds += int(audio.NewOpens().size());
        for (const pid_t player : ChildrenOf(bar))
            players.insert(player);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sounds += int(audio.NewOpens().size());
    EXPECT_GE(players.size(), 10u) << "the day hardly chimed";

    // The day's last sound has ended, and its player has let go of its device.
    ASSERT_TRUE(WaitUntil(Patience, [&] { return ChildrenOf(bar).empty(); })) << "a player is left";
    std::map<std::string, int> after = DescriptorsOf(bar);
    EXPECT_EQ(after["sockets"], before.at("sockets"));
    EXPECT_EQ(after["files"], before.at("files"));
    std::printf("%zu players seen, %d sounds; before the first chime %d sockets, %d other files; "
                "at the end %d sockets, %d other files, %d directories\n",
                players.size(), sounds, before.at("sockets"), before.at("files"), after["sockets"],
                after["files"], after["directories"]);

    SendCloseRequest(window);
    EXPECT_EQ(Bar->WaitForExit(), 0) << Bar->StandardError();
}

} // namespace
} // namespace kronvel::e2e
