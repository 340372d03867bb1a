// Saves cut short by TerminateProcess at random moments, through the real file layer: once the
// next start has loaded, no file of theirs is left, and "kv.cfg" always holds one save's record
// whole.
#include "platform/win32/system/windows_api.h"
#include "tests/support/saved_settings.h"
#include "tests/support/temp_dir.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

constexpr int Kills = 20;

// The save loop beside this test program.
std::wstring SaveLoop() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return (fs::path(path).parent_path() / "win32_save_loop.exe").wstring();
}

TEST(SaveKilled, NoFileIsLeftAndTheRecordIsAlwaysWhole) {
    const TempDir dir;
    const std::string startDir = Utf8(dir.path);
    SaveSettingsFile(startDir, SavedSettings(startDir, 0));
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<DWORD> moment(0, 300);
    int leftBeforeTheStart = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        std::wstring command = L"\"" + SaveLoop() + L"\" \"" + dir.path.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION saver{};
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &saver));
        // Its first save, then a moment into the saves that follow.
        const auto firstSave = fs::last_write_time(dir.path / "kv.cfg");
        for (int wait = 0; wait < 1000 && fs::last_write_time(dir.path / "kv.cfg") == firstSave;
             ++wait)
            Sleep(10);
        Sleep(moment(random));
        TerminateProcess(saver.hProcess, 1);
        WaitForSingleObject(saver.hProcess, INFINITE);
        CloseHandle(saver.hThread);
        CloseHandle(saver.hProcess);

        ASSERT_TRUE(HoldsASavedRecord(dir.path / "kv.cfg", startDir)) << "kill " << kill;
        leftBeforeTheStart += int(NamesIn(dir.path).size()) - 1;
        Settings loaded{};
        LoadSettingsFile(startDir, loaded);
        ASSERT_EQ(NamesIn(dir.path), std::vector<fs::path>{"kv.cfg"}) << "kill " << kill;
    }
    std::printf("%d of %d kills left a file for the next start to remove\n", leftBeforeTheStart,
                Kills);
}

} // namespace
} // namespace kronvel
