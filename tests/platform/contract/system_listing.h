#pragma once
// A directory to list, for the listing's tests on every system: wave names of every kind and
// letter case, a directory whose name matches, names that do not match, and another directory.
#include "platform/directory.h"

#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kronvel {

class SystemListing : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"A.WAV", "b.wav", "readme.txt", "d.wave", "e.wav.bak", "F.Wav",
                                 "Grandfather clock.wav", "Glocke-ü.wav"}) {
            temp.Write(name);
        }
        std::filesystem::create_directory(temp / "c.wav");
        std::filesystem::create_directories(temp / "other");
        temp.Write("other/z.wav");
        std::filesystem::current_path(temp.path);
    }

    // What the file system itself holds with the extension .wav in any letter case, in its own
    // order.
    static std::vector<std::string> Entries(const std::filesystem::path& directory) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            std::string extension = Utf8(entry.path().extension());
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            if (extension == ".wav") {
                names.push_back(Utf8(entry.path().filename()));
            }
        }
        return names;
    }

    static std::vector<std::string> ListToTheEnd(ListingRecord& record) {
        std::vector<std::string> names{record.Name};
        while (FindNextEntry(record) == 0) {
            names.push_back(record.Name);
        }
        return names;
    }

    TempDir temp;
};

} // namespace kronvel
