/*
 * Builds a temporary tree with two sibling directories for each test, makes the second the current
 * one, and fills two settings values to save and compare. The free functions read and write raw
 * bytes, so that tests check the disk without going through the loader. Teardown must first undo
 * the permissions that tests have taken away, or the tree could not be deleted.
 */
#include "tests/ui/settings_file_test_support.h"

#include "ui/settings_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/prctl.h>
#include <unistd.h>

namespace kronvel {

namespace fs = std::filesystem;

void SettingsFileTest::SetUp() {
    unsetenv("DISPLAY"); // a stop then reports on standard error alone
    // mkdtemp replaces the X's in this very buffer, so Root is taken from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "kronvel-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Root = pattern;
    // mkdtemp gives mode 0700, which would keep the user of SaveAsNobody from reaching StartDir.
    fs::permissions(Root, fs::perms(0755));
    StartDir = (Root / "start").string();
    Elsewhere = (Root / "elsewhere").string();
    fs::create_directory(StartDir);
    fs::create_directory(Elsewhere);
    fs::current_path(Elsewhere);

    FillDefaults(Defaults, StartDir, PathStyle::Posix);
    Sample = Defaults;
    Sample.ShowDate = 0;
    Sample.ShowLargestBlock = 0;
    Sample.ChimeHourly = 1;
    Sample.ChimeEvery = 0;
    Sample.RandomizeWaves = 0;
    Sample.AlwaysOnTop = 0;
    std::strcpy(Sample.IntervalText, "7");
    std::strcpy(Sample.WavePath, "/usr/share/sounds/bell.wav");
    Sample.WindowX = -20;
    Sample.WindowY = 700;
}

void SettingsFileTest::TearDown() {
    fs::current_path("/");
    // TearDown also runs when SetUp stopped at mkdtemp; Root is then empty, and the error code
    // keeps the calls from throwing.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(Root, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Root, ignored);
}

std::vector<std::string> SettingsFileTest::StartDirEntries() const {
    return EntriesOf(StartDir);
}

std::vector<std::string> EntriesOf(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorted by bytes, ".kv.cfg.new" comes before "kv.cfg".
    std::ranges::sort(names);
    return names;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A missing file reads as no bytes, so a comparison fails instead of throwing.
Bytes ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Bytes RecordOf(const Settings& settings) {
    const auto record = EncodeSettings(settings);
    return Bytes(record.begin(), record.end());
}

fs::perms PermissionsOf(const std::string& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

bool SameSettings(const Settings& a, const Settings& b) {
    // This counts padding and the bytes behind a string's end too, so both values should start as
    // copies of the same settings.
    return std::memcmp(&a, &b, sizeof(Settings)) == 0;
}

std::string StopText(int number, const char* place) {
    // The escaped dot matches only a full stop.
    return "Runtime error " + std::to_string(number) + " at " + place + "\\.";
}

void SaveAsNobody(const std::string& startDir, const Settings& settings) {
    constexpr uid_t Nobody = 65534;
    // The group goes first: after setuid the process may no longer change it. Code 99 tells a
    // failed switch from a stop of the save.
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
        _exit(99);
    // Changing the user clears this flag, so it is set after the switch.
    prctl(PR_SET_DUMPABLE, 1); // the leak checker still looks at its own threads
    SaveSettingsFile(startDir, settings);
    _exit(0);
}

} // namespace kronvel
