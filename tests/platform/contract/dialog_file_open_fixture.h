#pragma once
// The file-open tests' directory on every system: two waves, one in upper case, a text file and
// a subdirectory with a wave of its own, current while a test runs; and the name buffer the
// dialog fills, holding "*.wav" at first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kronvel::test {

class FileOpenFixture : public testing::Test {
  protected:
    // Fills `directory`, made by the system's own fixture, and makes it current.
    void UseDirectory(const std::filesystem::path& directory) {
        root = directory;
        std::filesystem::create_directories(root / "Sub");
        for (const char* file : {"Bird.WAV", "chime.wav", "notes.txt", "Sub/Low.wav"})
            std::ofstream(root / file) << "RIFF";
        startDir = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }

    void TearDown() override {
        std::filesystem::current_path(startDir);
        std::filesystem::remove_all(root);
    }

    std::string Name() const { return name; }

    std::filesystem::path root;
    std::filesystem::path startDir;
    char name[80] = "*.wav";
};

} // namespace kronvel::test
