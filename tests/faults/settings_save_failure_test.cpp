// Saves on a real disk that the system refuses: the disk has filled up, or its file system has
// turned read-only. The settings saved before must survive, and the save stops with its number.
#include "core/config_record.h"
#include "tests/faults/child_process.h"
#include "tests/platform/system_temp_dir.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sched.h>
#include <sys/mount.h>

namespace kronvel {
namespace {

Settings SettingsAt(const std::string& startDir, int16_t x) {
    Settings settings{};
    FillDefaults(settings, startDir, PathStyle::Posix);
    settings.WindowX = x;
    return settings;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string RecordOf(const Settings& settings) {
    const auto record = EncodeSettings(settings);
    return {record.begin(), record.end()};
}

// A small disk of its own at dir/disk, seen by this process and its children only.
class SmallDisk : public testing::Test {
  protected:
    void SetUp() override {
        startDir = (dir / "disk").string();
        std::filesystem::create_directory(startDir);
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("kronvel-disk", startDir.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
        mounted = true;
        SaveSettingsFile(startDir, before);
        ASSERT_EQ(Contents(dir / "disk/kv.cfg"), RecordOf(before));
    }
    void TearDown() override {
        if (mounted)
            umount2(startDir.c_str(), MNT_DETACH);
    }

    void ExpectRefusedSave(int number) {
        const ChildEnd end = RunInChild([&] { SaveSettingsFile(startDir, after); });
        EXPECT_EQ(end.ExitCode, number) << end.Errors;
        EXPECT_NE(end.Errors.find("Runtime error " + std::to_string(number) + " at "),
                  std::string::npos)
            << end.Errors;
        EXPECT_EQ(Contents(dir / "disk/kv.cfg"), RecordOf(before));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(startDir), {}),
                  std::ptrdiff_t(1 + extraFiles))
            << "a save left a file behind";
    }

    TempDir dir;
    std::string startDir;
    bool mounted = false;
    int extraFiles = 0;
    const Settings before = SettingsAt("/before", 11);
    const Settings after = SettingsAt("/after", -22);
};

TEST_F(SmallDisk, FullDiskStopsWith101AndKeepsThePreviousFile) {
    std::ofstream filler(dir / "disk/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())))
        ;
    filler.close();
    extraFiles = 1;
    ExpectRefusedSave(101);
}

TEST_F(SmallDisk, ReadOnlyFileSystemStopsWith5AndKeepsThePreviousFile) {
    ASSERT_EQ(0, mount(nullptr, startDir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr))
        << std::strerror(errno);
    ExpectRefusedSave(5);
}

} // namespace
} // namespace kronvel
