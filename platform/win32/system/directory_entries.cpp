#include "platform/native.h"

#include "platform/directory.h"
#include "platform/win32/system/dos_errors.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <shlwapi.h>

namespace kronvel::native {

// The long name must match the pattern itself: the system's own matching takes the short name
// too, which would let "*.wav" take "bell.wave" (BELL~1.WAV).
int ListDirectory(const std::string& directory, const std::string& pattern, uint16_t attributes,
                  std::vector<ListedEntry>& entries) {
    std::wstring every = Widen(directory);
    if (!every.empty() && every.back() != L'\\' && every.back() != L'/' && every.back() != L':') {
        every += L'\\';
    }
    every += L'*';
    const std::wstring wanted = Widen(pattern);
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(every.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return LastDosError();
    }
    do {
        const bool subdirectory = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        entries.push_back(
            {Narrow(entry.cFileName), PathMatchSpecW(entry.cFileName, wanted.c_str()) &&
                                          ((attributes & FA_DIRECTORY) || !subdirectory)});
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return 0;
}

} // namespace kronvel::native
