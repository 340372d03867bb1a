// What the Linux file system's names and rights are like, for the file tests of every system.
#include "tests/platform/contract/system_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kronvel::test {

const char* const Separator = "/";
const int NoSuchDirectory = 2;

void MakeReadOnly(const std::filesystem::path& path) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
}

// A save's new file is "." and the name and "." before six random letters, locked while the save
// holds it.
const LeftoverNames Leftovers = {
    {".kv.cfg.Ab3xYz"},
    {".kv.cfg.long123", "kv.cfg.Ab3xYz", ".other.Ab3xYz", "kv.cfg"},
    {".kv.cfg.folder"},
    ".kv.cfg.inUse1",
};

HeldOpen::HeldOpen(const std::string& name) : handle(open(name.c_str(), O_RDONLY)) {
    held = handle >= 0 && flock(int(handle), LOCK_EX) == 0;
}

HeldOpen::~HeldOpen() {
    if (handle >= 0)
        close(int(handle));
}

} // namespace kronvel::test
