// Saves on a real disk that the system refuses: the disk has filled up, or its file system has
// turned read-only. The settings saved before must survive, and the save stops with its number.
#include "core/config_record.h"
#include "tests/faults/child_process.h"
#include "tests/support/temp_dir.h"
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

// A small disk of its own at dir/disk, seen by this process and its children only. The start
// directory is the disk itself, or a directory elsewhere whose "kv.cfg" links to the disk.
class SmallDisk : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        const std::string disk = (dir / "disk").string();
        std::filesystem::create_directory(disk);
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("kronvel-disk", disk.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
        mounted = true;
        startDir = disk;
        if (GetParam()) {
            startDir = (dir / "start").string();
            std::filesystem::create_directory(startDir);
            std::filesystem::create_symlink(dir / "disk/kv.cfg", dir / "start/kv.cfg");
        }
        SaveSettingsFile(startDir, before);
        ASSERT_EQ(Contents(dir / "disk/kv.cfg"), RecordOf(before));
    }
    void TearDown() override {
        if (mounted)
            umount2((dir / "disk").c_str(), MNT_DETACH);
    }

    void ExpectRefusedSave(int number) {
        const ChildEnd end = RunInChild([&] { SaveSettingsFile(startDir, after); });
        EXPECT_EQ(end.ExitCode, number) << end.Errors;
        EXPECT_NE(end.Errors.find("Runtime error " + std::to_string(number) + " at "),
                  std::string::npos)
            << end.Errors;
        EXPECT_EQ(Contents(dir / "disk/kv.cfg"), RecordOf(before));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "disk"), {}),
                  std::ptrdiff_t(1 + extraFiles))
            << "a save left a file behind";
        if (GetParam()) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir / "start/kv.cfg"));
        }
    }

    TempDir dir;
    std::string startDir;
    bool mounted = false;
    int extraFiles = 0;
    const Settings before = SettingsAt("/before", 11);
    const Settings after = SettingsAt("/after", -22);
};

TEST_P(SmallDisk, FullDiskStopsWith101AndKeepsThePreviousFile) {
    std::ofstream filler(dir / "disk/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())))
        ;
    filler.close();
    extraFiles = 1;
    ExpectRefusedSave(101);
}

TEST_P(SmallDisk, ReadOnlyFileSystemStopsWith5AndKeepsThePreviousFile) {
    ASSERT_EQ(0, mount(nullptr, (dir / "disk").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr))
        << std::strerror(errno);
    ExpectRefusedSave(5);
}

INSTANTIATE_TEST_SUITE_P(Settings, SmallDisk, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Linked" : "Plain"; });

} // namespace
} // namespace kronvel
