#include "platform/directory.h"

#include "platform/linux/dos_errors.h"

#include <cerrno>
#include <unistd.h>

namespace kronvel {

namespace {

std::string WorkingDirectory() {
    std::string path(256, '\0');
    while (getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find('\0'));
    return path;
}

// The directory an errand left current, and the working directory of that moment: it is
// current for as long as the working directory stays where it was.
struct TakenDirectory {
    std::string Directory;
    std::string Working;
};

TakenDirectory& Taken() {
    static TakenDirectory taken;
    return taken;
}

// The taken directory while it is current; empty when the working directory is.
const std::string& TakenNow(const std::string& working) {
    TakenDirectory& taken = Taken();
    if (taken.Working != working) {
        taken = {};
    }
    return taken.Directory;
}

} // namespace

PathStyle SystemPathStyle() {
    return PathStyle::Posix;
}

std::string GetCurrentDirectory() {
    const std::string working = WorkingDirectory();
    const std::string& taken = TakenNow(working);
    return taken.empty() ? working : taken;
}

void TakeCurrentDirectory(const std::string& directory) {
    Taken() = {directory, WorkingDirectory()};
}

int ChangeDirectory(const std::string& directory) {
    if (directory.empty()) {
        return 0;
    }
    const std::string& taken = TakenNow(WorkingDirectory());
    const std::string target =
        directory.starts_with('/') || taken.empty() ? directory : taken + "/" + directory;
    if (chdir(target.c_str()) != 0) {
        return DosError(errno);
    }
    Taken() = {};
    return 0;
}

} // namespace kronvel
