/*
 * Reports and changes the current directory, which is either the process's own or one taken by
 * name without a chdir. Both paths hand the real working directory to one shared record, whose
 * empty answer means the real one counts.
 */
#include "platform/directory.h"

#include "platform/linux/dos_errors.h"
#include "platform/taken_directory.h"

#include <cerrno>
#include <unistd.h>

namespace kronvel {

namespace {

std::string WorkingDirectory() {
    std::string path(256, '\0');
    // A path too long for the buffer doubles it, 256 to 512 and on; any other failure gives an
    // empty string.
    while (getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find('\0'));
    return path;
}

TakenDirectory<std::string>& Taken() {
    static TakenDirectory<std::string> taken;
    return taken;
}

} // namespace

PathStyle SystemPathStyle() {
    return PathStyle::Posix;
}

std::string GetCurrentDirectory() {
    const std::string working = WorkingDirectory();
    const std::string& taken = Taken().Now(working);
    return taken.empty() ? working : taken;
}

void TakeCurrentDirectory(const std::string& directory) {
    Taken().Take(directory, WorkingDirectory());
}

int ChangeDirectory(const std::string& directory) {
    if (directory.empty()) {
        return 0;
    }
    const std::string& taken = Taken().Now(WorkingDirectory());
    // chdir would resolve a relative path from the process's own directory, so the taken one goes
    // in front: with /a taken, b becomes /a/b.
    const std::string target =
        directory.starts_with('/') || taken.empty() ? directory : taken + "/" + directory;
    if (chdir(target.c_str()) != 0) {
        return DosError(errno);
    }
    Taken().Forget();
    return 0;
}

} // namespace kronvel
