#include "platform/files.h"

#include "platform/x11/dos_errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kronvel {

namespace {

constexpr int ACCESS_DENIED = 5;
constexpr mode_t NORMAL_FILE = 0666; // less the umask
constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;

int Failed() {
    return DosError(errno);
}

bool IsFile(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// A file that nobody may write is read-only, also for a user whom the system would let write it.
bool IsReadOnly(const struct stat& status) {
    return (status.st_mode & ANY_WRITE) == 0;
}

// Truncated only once it is known to be writable: a read-only file keeps its content.
int OpenWritable(const std::string& name, int flags, bool truncate, FileHandle& file) {
    int opened = open(name.c_str(), O_RDWR | O_CLOEXEC | flags, NORMAL_FILE);
    if (opened < 0) {
        return Failed();
    }
    struct stat status {};
    int result = 0;
    if (fstat(opened, &status) != 0) {
        result = Failed();
    } else if (IsReadOnly(status)) {
        result = ACCESS_DENIED;
    } else if (truncate && S_ISREG(status.st_mode) && ftruncate(opened, 0) != 0) {
        result = Failed();
    }
    if (result != 0) {
        close(opened);
        return result;
    }
    file = opened;
    return 0;
}

} // namespace

std::string FindFile(const std::string& name, const std::string& directories) {
    if (IsFile(name)) {
        return name;
    }
    for (size_t at = 0; at < directories.size();) {
        size_t end = std::min(directories.find(';', at), directories.size());
        std::string directory = directories.substr(at, end - at);
        if (!directory.empty()) {
            std::string path = directory.ends_with('/') ? directory + name : directory + '/' + name;
            if (IsFile(path)) {
                return path;
            }
        }
        at = end + 1;
    }
    return {};
}

int OpenFile(const std::string& name, FileHandle& file) {
    return OpenWritable(name, 0, false, file);
}

int CreateFile(const std::string& name, FileHandle& file) {
    return OpenWritable(name, O_CREAT, true, file);
}

int CreateNewFile(const std::string& name, FileHandle& file) {
    return OpenWritable(name, O_CREAT | O_EXCL, false, file);
}

int ReadFile(FileHandle file, void* buffer, std::size_t count, std::size_t& transferred) {
    transferred = 0;
    ssize_t done;
    do {
        done = read(file, buffer, count);
    } while (done < 0 && errno == EINTR);
    if (done < 0) {
        return Failed();
    }
    transferred = std::size_t(done);
    return 0;
}

int WriteFile(FileHandle file, const void* buffer, std::size_t count, std::size_t& transferred) {
    transferred = 0;
    ssize_t done;
    do {
        done = write(file, buffer, count);
    } while (done < 0 && errno == EINTR);
    if (done < 0) {
        return Failed();
    }
    transferred = std::size_t(done);
    return 0;
}

int FlushFile(FileHandle file) {
    return fsync(file) == 0 ? 0 : Failed();
}

int CloseFile(FileHandle file) {
    return close(file) == 0 ? 0 : Failed();
}

int CheckWritable(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        return errno == ENOENT ? 0 : Failed();
    }
    if (S_ISDIR(status.st_mode) || IsReadOnly(status)) {
        return ACCESS_DENIED;
    }
    return access(name.c_str(), W_OK) == 0 ? 0 : Failed();
}

int CopyPermissions(const std::string& from, const std::string& to) {
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) {
        return errno == ENOENT ? 0 : Failed();
    }
    return chmod(to.c_str(), status.st_mode & 07777) == 0 ? 0 : Failed();
}

int RenameFile(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : Failed();
}

int RemoveFile(const std::string& name) {
    return unlink(name.c_str()) == 0 ? 0 : Failed();
}

} // namespace kronvel
