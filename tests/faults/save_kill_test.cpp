// Saves cut short by a kill at random moments, through the real file layer: once the next start
// has loaded, no file of theirs is left, and "kv.cfg" always holds one save's record whole.
#include "tests/support/saved_settings.h"
#include "tests/support/temp_dir.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

constexpr int Kills = 200;

TEST(SaveKilled, NoFileIsLeftAndTheRecordIsAlwaysWhole) {
    const TempDir dir;
    const std::string startDir = dir.path.string();
    SaveSettingsFile(startDir, SavedSettings(startDir, 0));
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> moment(0, 20000);
    int leftBeforeTheStart = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int save = 0;; ++save)
                SaveSettingsFile(startDir, SavedSettings(startDir, save % 2));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_TRUE(HoldsASavedRecord(dir.path / "kv.cfg", startDir)) << "kill " << kill;
        leftBeforeTheStart += int(NamesIn(dir.path).size()) - 1;
        Settings loaded{};
        LoadSettingsFile(startDir, loaded);
        ASSERT_EQ(NamesIn(dir.path), std::vector<fs::path>{"kv.cfg"}) << "kill " << kill;
    }
    RecordProperty("FilesLeftBeforeTheNextStart", leftBeforeTheStart);
    std::printf("%d of %d kills left a file for the next start to remove\n", leftBeforeTheStart,
                Kills);
}

} // namespace
} // namespace kronvel
