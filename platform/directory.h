#pragma once
// The current directory and directory listings.
//
// The current directory is the program's one piece of shared path state, and these rely on it:
// ChangeDirectory's relative texts, FindFirstEntry's pattern, a relative name given to the files
// of files.h (FindFile looks there first) or to the wave device's open (mci.h), and File Open,
// which lists it and makes each directory the user opens current (file_dialog.h). A listing,
// once begun, goes on where it began whatever becomes current.
//
// A folder that may not answer (a share that sleeps, a stick pulled out) is entered and listed
// by an errand (errand.h), whose process takes the stall. The directory such an errand leaves
// current can be made the program's current directory without the program's own process
// entering it, so that the program holds nothing in that folder; the process's own working
// directory is current again once anything else changes it.
#include "core/path_style.h"

#include <cstdint>
#include <string>

namespace kronvel {

// How this system writes its paths.
PathStyle SystemPathStyle();

// The full current directory, never cut.
std::string GetCurrentDirectory();
// Makes `directory`, in full, as an errand left it, the current directory without entering it.
void TakeCurrentDirectory(const std::string& directory);

// Empty text: nothing changes, success. Any other text is made current, relative texts against
// the current directory. 0 on success, else an error number, and nothing changed.
int ChangeDirectory(const std::string& directory);

inline constexpr uint16_t FA_DIRECTORY = 0x10;
inline constexpr uint16_t FA_ALL = 0x3F; // read-only, hidden, system, label, directory, archive

// A listing in progress: the name found last, and where the listing goes on. Nothing of it is
// held open: each step reads the directory where the listing began anew and goes on after the
// name found last (or, where that name has gone, from its place), so that the folder can be
// taken away between steps and a step can be made by another process.
struct ListingRecord {
    std::string Name;

    struct State {
        std::string Directory; // in full; empty once there is nothing more to go on with
        std::string Pattern;
        uint16_t Attributes = 0;
        uint32_t Read = 0; // the entries read so far, the one of Name included
    };
    State state;
};

// 0 and the first matching entry's name in the record; non-zero with the name unchanged.
// The pattern is matched in the current directory; "*.wav" takes any letter case of WAV.
// Subdirectories are listed only when `attributes` has FA_DIRECTORY.
int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record);
// 0 and the next entry's name, in the directory where the listing began; non-zero at the end.
int FindNextEntry(ListingRecord& record);

} // namespace kronvel
