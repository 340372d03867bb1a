#include "platform/win32/system/dos_errors.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel {

namespace {

struct ErrorPair {
    unsigned long System;
    int Dos;
};

constexpr ErrorPair ErrorTable[] = {
    {ERROR_DIRECTORY, 3},             // a file where a directory was asked for
    {ERROR_CANT_RESOLVE_FILENAME, 3}, // links that lead round in a loop
    {ERROR_HANDLE_DISK_FULL, DosShortWrite},
    {ERROR_DISK_FULL, DosShortWrite},
};

} // namespace

int DosError(unsigned long systemError) {
    for (const ErrorPair& pair : ErrorTable) {
        if (pair.System == systemError) {
            return pair.Dos;
        }
    }
    return int(systemError);
}

int LastDosError() {
    return DosError(GetLastError());
}

} // namespace kronvel
