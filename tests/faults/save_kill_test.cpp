// Saves cut short by a kill at random moments, through the real file layer: once the next start
// has loaded, no file of theirs is left, and "kv.cfg" always holds one save's record whole.
#include "core/config_record.h"
#include "tests/platform/system_temp_dir.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

constexpr int Kills = 200;

Settings SettingsAt(const std::string& startDir, int16_t x) {
    Settings settings{};
    FillDefaults(settings, startDir, PathStyle::Posix);
    settings.WindowX = x;
    return settings;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string RecordOf(const Settings& settings) {
    const auto record = EncodeSettings(settings);
    return {record.begin(), record.end()};
}

std::vector<std::string> NamesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(SaveKilled, NoFileIsLeftAndTheRecordIsAlwaysWhole) {
    const TempDir dir;
    const std::string startDir = dir.path.string();
    const Settings one = SettingsAt(startDir, 1), other = SettingsAt(startDir, 2);
    SaveSettingsFile(startDir, one);
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> moment(0, 20000);
    int leftBeforeTheStart = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int save = 0;; ++save)
                SaveSettingsFile(startDir, save % 2 ? one : other);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::string record = Contents(dir.path / "kv.cfg");
        ASSERT_TRUE(record == RecordOf(one) || record == RecordOf(other)) << "kill " << kill;
        leftBeforeTheStart += int(NamesIn(dir.path).size()) - 1;
        Settings loaded{};
        LoadSettingsFile(startDir, loaded);
        ASSERT_EQ(NamesIn(dir.path), std::vector<std::string>{"kv.cfg"}) << "kill " << kill;
    }
    RecordProperty("FilesLeftBeforeTheNextStart", leftBeforeTheStart);
    std::printf("%d of %d kills left a file for the next start to remove\n", leftBeforeTheStart,
                Kills);
}

} // namespace
} // namespace kronvel
