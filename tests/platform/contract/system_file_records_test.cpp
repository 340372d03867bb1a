// The settings record's way to the disk and back, which holds on every system.
#include "platform/files.h"

#include "tests/support/temp_dir.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

// A failed or short transfer shows up as a count other than this one.
constexpr std::size_t RECORD = 128;

// Files are named by bare names below, which resolve against the fresh directory made current
// before each test; temp / name reaches the same file by its full path.
class SystemFileRecords : public ::testing::Test {
  protected:
    void SetUp() override { fs::current_path(temp.path); }

    TempDir temp;
};

TEST_F(SystemFileRecords, RecordGoesOutAndComesBack) {
    std::array<char, RECORD> out{};
    for (std::size_t at = 0; at < out.size(); ++at) {
        // Runs from 255 down to 128, so no two bytes are alike and none equals the zeros that the
        // read buffer starts with.
        out[at] = char(255 - at);
    }
    FileHandle file = -1;
    std::size_t transferred = 0;
    ASSERT_EQ(CreateFile("Uhr-ß.cfg", file), 0);
    EXPECT_EQ(WriteFile(file, out.data(), out.size(), transferred), 0);
    EXPECT_EQ(transferred, RECORD);
    EXPECT_EQ(FlushFile(file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_TRUE(fs::exists(temp / "Uhr-ß.cfg"));

    std::array<char, RECORD> in{};
    ASSERT_EQ(OpenFile("Uhr-ß.cfg", file), 0);
    EXPECT_EQ(ReadFile(file, in.data(), in.size(), transferred), 0);
    EXPECT_EQ(transferred, RECORD);
    EXPECT_EQ(in, out);
    EXPECT_EQ(CloseFile(file), 0);
}

TEST_F(SystemFileRecords, CreateTruncatesAndShortReadTellsTheCount) {
    temp.Write("long.cfg", 300);
    FileHandle file = -1;
    // Nothing is written between creating and closing, so the size of 0 below comes from
    // CreateFile alone.
    ASSERT_EQ(CreateFile("long.cfg", file), 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(fs::file_size(temp / "long.cfg"), 0u);

    temp.Write("short.cfg", RECORD - 1);
    std::array<char, RECORD> in{};
    std::size_t transferred = 0;
    ASSERT_EQ(OpenFile("short.cfg", file), 0);
    // A short read still returns 0; only the count, 127 here, tells the caller that the record is
    // incomplete.
    EXPECT_EQ(ReadFile(file, in.data(), in.size(), transferred), 0);
    EXPECT_EQ(transferred, RECORD - 1); // the caller's number 100
    EXPECT_EQ(CloseFile(file), 0);
}

} // namespace
} // namespace kronvel
