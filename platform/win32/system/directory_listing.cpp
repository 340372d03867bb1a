#include "platform/directory.h"

#include "platform/win32/system/dos_errors.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <shlwapi.h>

namespace kronvel {

namespace {

constexpr int NoMoreFiles = ERROR_NO_MORE_FILES;

} // namespace

// The search handle goes on in the directory where it began, whatever becomes current.
struct ListingRecord::State {
    HANDLE Search = INVALID_HANDLE_VALUE;
    std::wstring Pattern;
    uint16_t Attributes = 0;

    ~State() {
        if (Search != INVALID_HANDLE_VALUE) {
            FindClose(Search);
        }
    }

    // The system matches the short name too, which would let "*.wav" take "bell.wave"
    // (BELL~1.WAV): the long name must match itself.
    bool Matches(const WIN32_FIND_DATAW& entry) const {
        if (!PathMatchSpecW(entry.cFileName, Pattern.c_str())) {
            return false;
        }
        return (Attributes & FA_DIRECTORY) || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    // Takes this entry or the next one that matches into the record; false at the end.
    bool Take(WIN32_FIND_DATAW& entry, ListingRecord& record) const {
        do {
            if (Matches(entry)) {
                record.Name = Narrow(entry.cFileName);
                return true;
            }
        } while (FindNextFileW(Search, &entry));
        return false;
    }
};

ListingRecord::ListingRecord() = default;
ListingRecord::~ListingRecord() = default;

int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record) {
    record.state.reset();
    auto state = std::make_unique<ListingRecord::State>();
    state->Pattern = Widen(pattern);
    state->Attributes = attributes;
    WIN32_FIND_DATAW entry{};
    state->Search = FindFirstFileW(state->Pattern.c_str(), &entry);
    if (state->Search == INVALID_HANDLE_VALUE) {
        return LastDosError();
    }
    if (!state->Take(entry, record)) {
        return NoMoreFiles;
    }
    record.state = std::move(state);
    return 0;
}

int FindNextEntry(ListingRecord& record) {
    WIN32_FIND_DATAW entry{};
    if (record.state && FindNextFileW(record.state->Search, &entry) &&
        record.state->Take(entry, record)) {
        return 0;
    }
    record.state.reset(); // nothing more to hold open
    return NoMoreFiles;
}

} // namespace kronvel
