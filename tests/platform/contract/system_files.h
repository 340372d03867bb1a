#pragma once
// The file tests of every system: a fresh current directory for each test, and what differs
// between the systems' names and rights, said once by each backend's tests
// (tests/platform/linux/file_system.cpp, tests/platform/win32/system/file_system.cpp).
#include "tests/support/temp_dir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kronvel {

inline constexpr std::size_t RecordSize = 128;

class SystemFiles : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::current_path(temp.path); }

    TempDir temp;
};

namespace test {

// Between a directory and a name in the system's own paths.
extern const char* const Separator;
// What opening or creating a file in a directory that is not there gives.
extern const int NoSuchDirectory;

void MakeReadOnly(const std::filesystem::path& path);

// The names a save gives its new files, as the system's save makes them: those that no save
// holds go (Gone), the rest stays.
struct LeftoverNames {
    std::vector<std::string> Gone, Kept, KeptFolders;
    std::string InUse; // held open, as a save of another bar holds its own
};
extern const LeftoverNames Leftovers;

// A file held open as a save of another bar holds its own, until the object goes.
class HeldOpen {
  public:
    explicit HeldOpen(const std::string& name);
    ~HeldOpen();
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool Held() const { return held; }

  private:
    std::intptr_t handle;
    bool held = false;
};

} // namespace test
} // namespace kronvel
