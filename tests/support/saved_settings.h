#pragma once
// Saves killed at random moments: the two settings that a loop of saves writes by turns, and
// what is then found on the disk.
#include "core/config_record.h"
#include "core/settings.h"
#include "platform/directory.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kronvel {

inline Settings SavedSettings(const std::string& startDir, int which) {
    Settings settings{};
    FillDefaults(settings, startDir, SystemPathStyle());
    settings.WindowX = int16_t(which + 1);
    return settings;
}

// Whether the file holds one of the two records whole.
inline bool HoldsASavedRecord(const std::filesystem::path& file, const std::string& startDir) {
    std::ifstream in(file, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), {}};
    for (int which : {0, 1}) {
        const auto record = EncodeSettings(SavedSettings(startDir, which));
        if (contents == std::string(record.begin(), record.end()))
            return true;
    }
    return false;
}

inline std::vector<std::filesystem::path> NamesIn(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename());
    return names;
}

} // namespace kronvel
