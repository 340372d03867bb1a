#pragma once
// A folder that stops answering, for the tests of the real programs: a small FUSE file system of
// the tests' own (stalling_folder.py) that shows a directory's files and, while it stalls,
// answers no look-up, listing, open or read of them until it answers again. The mount goes with
// the object, also when the folder still stalls.
#include <filesystem>
#include <sys/types.h>

namespace kronvel::e2e {

class StallingFolder {
  public:
    // `source`'s files at `mount`; both directories are made.
    StallingFolder(const std::filesystem::path& source, const std::filesystem::path& mount);
    ~StallingFolder();
    StallingFolder(const StallingFolder&) = delete;
    StallingFolder& operator=(const StallingFolder&) = delete;

    // False when the file system did not come up.
    bool Mounted() const { return mounted; }
    void Stall();
    // Only the opens and reads of its files wait; look-ups and listings answer.
    void StallOpens();
    void Answer();
    // Lets go of the mount at once, as an unmount that nothing holds back; false when something
    // still holds the folder ("target is busy").
    bool Unmount();

  private:
    std::filesystem::path mount;
    std::filesystem::path flag;
    pid_t server = -1;
    bool mounted = false;
};

} // namespace kronvel::e2e
