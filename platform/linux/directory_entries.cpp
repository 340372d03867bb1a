#include "platform/native.h"

#include "platform/directory.h"
#include "platform/linux/dos_errors.h"

#include <cerrno>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace kronvel::native {

// A subdirectory, or a link to one, is taken only with its attribute; an entry whose kind cannot
// be had counts as a file.
int ListDirectory(const std::string& directory, const std::string& pattern, uint16_t attributes,
                  std::vector<ListedEntry>& entries) {
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) {
        return DosError(errno);
    }
    while (const dirent* entry = readdir(listing)) {
        bool matches = fnmatch(pattern.c_str(), entry->d_name, FNM_CASEFOLD) == 0;
        if (matches && !(attributes & FA_DIRECTORY)) {
            bool subdirectory = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
                struct stat status {};
                subdirectory = fstatat(dirfd(listing), entry->d_name, &status, 0) == 0 &&
                               S_ISDIR(status.st_mode);
            }
            matches = !subdirectory;
        }
        entries.push_back({entry->d_name, matches});
    }
    closedir(listing);
    return 0;
}

} // namespace kronvel::native
