// What the Windows file system's names and rights are like, for the file tests of every system.
#include "tests/platform/contract/system_files.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel::test {

const char* const Separator = "\\";
const int NoSuchDirectory = 3;

void MakeReadOnly(const std::filesystem::path& path) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
}

// A save's new file is the first three characters of the name, four hexadecimal digits and
// ".tmp", open while the save holds it.
const LeftoverNames Leftovers = {
    {"kv.1A2b.tmp"},
    {"kv.12345.tmp", "kv.XYZW.tmp", "other.tmp", "kv.cfg"},
    {},
    "kv.00FF.tmp",
};

HeldOpen::HeldOpen(const std::string& name)
    : handle(reinterpret_cast<std::intptr_t>(::CreateFileW(PathOf(name).c_str(), GENERIC_READ,
                                                           FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                           0, nullptr))) {
    held = reinterpret_cast<HANDLE>(handle) != INVALID_HANDLE_VALUE;
}

HeldOpen::~HeldOpen() {
    if (held)
        CloseHandle(reinterpret_cast<HANDLE>(handle));
}

} // namespace kronvel::test
