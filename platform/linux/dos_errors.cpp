/*
 * Turns errno values into DOS error numbers by searching a table of pairs from the top. Several
 * system errors share one number, so the result cannot be turned back: EACCES, EROFS and EISDIR
 * all give 5.
 */
#include "platform/linux/dos_errors.h"

#include <cerrno>

namespace kronvel {

namespace {

struct ErrorPair {
    int System;
    int Dos;
};

constexpr ErrorPair ErrorTable[] = {
    {ENOENT, 2},
    {ENOTDIR, 3},
    {ELOOP, 3}, // links that lead round: the path leads nowhere
    {EMFILE, 4},
    {ENFILE, 4},
    {EACCES, 5},
    {EPERM, 5},
    {EROFS, 5},
    {EISDIR, 5},
    {ETXTBSY, 5},
    {EBADF, 6},
    {ENOMEM, 8},
    {ENOSPC, DosShortWrite},
    {EFBIG, DosShortWrite},
    {EDQUOT, DosShortWrite},
};

} // namespace

int DosError(int systemError) {
    for (const ErrorPair& pair : ErrorTable) {
        if (pair.System == systemError) {
            return pair.Dos;
        }
    }
    return systemError;
}

} // namespace kronvel
