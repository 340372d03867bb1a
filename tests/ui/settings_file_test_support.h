#pragma once
// A start directory of its own for each test, and a current directory elsewhere, so that a test
// shows where the file is really looked for.
#include "core/config_record.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kronvel {

using Bytes = std::vector<uint8_t>;

class SettingsFileTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string ConfigFile() const { return StartDir + "/kv.cfg"; }
    std::vector<std::string> StartDirEntries() const;

    std::filesystem::path Root;
    std::string StartDir;
    std::string Elsewhere;
    Settings Defaults{};
    Settings Sample{}; // every field away from its default
};

// The names in the directory, sorted.
std::vector<std::string> EntriesOf(const std::string& directory);
void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
Bytes RecordOf(const Settings& settings);
std::filesystem::perms PermissionsOf(const std::string& path);
bool SameSettings(const Settings& a, const Settings& b);
// "Runtime error N at PLACE." as a pattern for the text on standard error.
std::string StopText(int number, const char* place);
// In a death test's child: leaves root's privileges, so that permission bits hold, saves, and
// ends the child with 0 unless the save stopped it first.
void SaveAsNobody(const std::string& startDir, const Settings& settings);

} // namespace kronvel
