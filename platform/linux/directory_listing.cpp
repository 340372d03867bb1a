/*
 * Lists the working directory one match at a time: the first call opens it and keeps the pattern
 * and attributes in the record, and each further call reads on from there. A record without state
 * has no listing under way, so asking it for more gives the end code.
 */
#include "platform/directory.h"

#include "platform/linux/dos_errors.h"

#include <cerrno>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace kronvel {

namespace {

constexpr int NoMoreFiles = 18;

} // namespace

// The directory stays open so that the listing goes on there whatever becomes current.
struct ListingRecord::State {
    DIR* Directory = nullptr;
    std::string Pattern;
    uint16_t Attributes = 0;

    ~State() { closedir(Directory); }

    bool Matches(const dirent& entry) const {
        if (fnmatch(Pattern.c_str(), entry.d_name, FNM_CASEFOLD) != 0) {
            return false;
        }
        if (Attributes & FA_DIRECTORY) {
            return true;
        }
        struct stat status {};
        // The status follows links, so a link to a directory is left out too; an entry whose
        // status cannot be had counts as a file.
        return fstatat(dirfd(Directory), entry.d_name, &status, 0) != 0 || !S_ISDIR(status.st_mode);
    }
};

ListingRecord::ListingRecord() = default;
ListingRecord::~ListingRecord() = default;

int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record) {
    // Closes any earlier listing first, so a failed open leaves the record empty.
    record.state.reset();
    DIR* directory = opendir(".");
    if (directory == nullptr) {
        return DosError(errno);
    }
    // Made only after opendir succeeds, as the destructor closes the directory unconditionally.
    record.state = std::make_unique<ListingRecord::State>();
    record.state->Directory = directory;
    record.state->Pattern = pattern;
    record.state->Attributes = attributes;
    return FindNextEntry(record);
}

int FindNextEntry(ListingRecord& record) {
    if (!record.state) {
        return NoMoreFiles;
    }
    while (const dirent* entry = readdir(record.state->Directory)) {
        if (record.state->Matches(*entry)) {
            record.Name = entry->d_name;
            return 0;
        }
    }
    record.state.reset(); // nothing more to hold open
    return NoMoreFiles;
}

} // namespace kronvel
