#pragma once
// The current directory and directory listings.
//
// The current directory is the program's one piece of shared path state, and these rely on it:
// ChangeDirectory's relative texts, FindFirstEntry's pattern, a relative name given to the files
// of files.h (FindFile looks there first) or to the wave device's open (mci.h), and File Open,
// which lists it and makes each directory the user opens current (file_dialog.h). A listing,
// once begun, goes on where it began whatever becomes current.
#include "core/path_style.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kronvel {

// How this system writes its paths.
PathStyle SystemPathStyle();

// The full current directory, never cut.
std::string GetCurrentDirectory();

// Empty text: nothing changes, success. Any other text is made current, relative texts against
// the current directory. 0 on success, else an error number, and nothing changed.
int ChangeDirectory(const std::string& directory);

inline constexpr uint16_t FA_DIRECTORY = 0x10;
inline constexpr uint16_t FA_ALL = 0x3F; // read-only, hidden, system, label, directory, archive

// A listing in progress: the name found last, and the directory the listing runs in, held
// open until the listing is restarted or the record goes.
class ListingRecord {
  public:
    ListingRecord();
    ~ListingRecord();
    ListingRecord(const ListingRecord&) = delete;
    ListingRecord& operator=(const ListingRecord&) = delete;

    std::string Name;

    struct State;
    std::unique_ptr<State> state;
};

// 0 and the first matching entry's name in the record; non-zero with the name unchanged.
// The pattern is matched in the current directory; "*.wav" takes any letter case of WAV.
// Subdirectories are listed only when `attributes` has FA_DIRECTORY.
int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record);
// 0 and the next entry's name, in the directory where the listing began; non-zero at the end.
int FindNextEntry(ListingRecord& record);

} // namespace kronvel
