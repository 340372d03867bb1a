#include "platform/directory.h"

#include "platform/linux/dos_errors.h"

#include <cerrno>
#include <unistd.h>

namespace kronvel {

PathStyle SystemPathStyle() {
    return PathStyle::Posix;
}

std::string GetCurrentDirectory() {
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

int ChangeDirectory(const std::string& directory) {
    if (directory.empty()) {
        return 0;
    }
    return chdir(directory.c_str()) == 0 ? 0 : DosError(errno);
}

} // namespace kronvel
