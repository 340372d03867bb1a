#include "platform/files.h"

#include "platform/linux/dos_errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kronvel {

namespace {

constexpr int AccessDenied = 5;
constexpr int BadHandle = 6;
constexpr mode_t NormalFile = 0666; // less the umask
constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int MaxLinks = 40; // as many as the system follows in one path
constexpr int NameAttempts = 100;
constexpr std::size_t NameLetters = 6;

int Failed() {
    return DosError(errno);
}

// The directory part of a path with its closing "/", or nothing for a bare name.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Letters or digits, drawn afresh for each name.
std::string RandomLetters() {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string letters(NameLetters, ' ');
    for (char& letter : letters)
        letter = Letters[pick(random)];
    return letters;
}

// The new files of the saves in progress, each with its name: empty while it has none. Each is
// locked from its making to its closing, so that another bar's clearing of leftovers leaves it.
std::map<FileHandle, std::string>& NewFileNames() {
    static std::map<FileHandle, std::string> names;
    return names;
}

// The names a save gives its new files beside `beside`: "." and its name and "." before the
// random letters.
std::string NewFilePrefix(const std::string& beside) {
    const std::string directory = DirectoryOf(beside);
    return directory + "." + beside.substr(directory.size()) + ".";
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether `name` is still the file open as `file`: a clearing may have removed it meanwhile.
bool StillNamed(const std::string& name, int file) {
    struct stat named {};
    struct stat opened {};
    return lstat(name.c_str(), &named) == 0 && fstat(file, &opened) == 0 && SameFile(named, opened);
}

// The file system keeps a file without a name where it can; otherwise a named one.
int CreateUnnamedFile(const std::string& directory, FileHandle& file) {
    const int opened = open(directory.empty() ? "." : directory.c_str(),
                            O_TMPFILE | O_RDWR | O_CLOEXEC, NormalFile);
    if (opened < 0)
        return -1;
    flock(opened, LOCK_EX);
    file = opened;
    return 0;
}

bool TakesNoUnnamedFile(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int CreateNamedFile(const std::string& beside, std::string& name, FileHandle& file) {
    const std::string prefix = NewFilePrefix(beside);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        std::string candidate = prefix + RandomLetters();
        const int opened =
            open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, NormalFile);
        if (opened < 0) {
            if (errno != EEXIST)
                return Failed();
            continue;
        }
        flock(opened, LOCK_EX);
        if (!StillNamed(candidate, opened)) {
            close(opened);
            continue;
        }
        name = std::move(candidate);
        file = opened;
        return 0;
    }
    return DosError(EEXIST);
}

// The unnamed file linked in under a fresh name of the save's own, for the rename to take.
int GiveName(const std::string& beside, int file, std::string& name) {
    const std::string prefix = NewFilePrefix(beside);
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        std::string candidate = prefix + RandomLetters();
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = std::move(candidate);
            return 0;
        }
        if (errno != EEXIST)
            return Failed();
    }
    return DosError(EEXIST);
}

bool IsFile(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// A file that nobody may write is read-only, also for a user whom the system would let write it.
bool IsReadOnly(const struct stat& status) {
    return (status.st_mode & AnyWrite) == 0;
}

// Truncated only once it is known to be writable: a read-only file keeps its content.
int OpenWritable(const std::string& name, int flags, bool truncate, FileHandle& file) {
    int opened = open(name.c_str(), O_RDWR | O_CLOEXEC | flags, NormalFile);
    if (opened < 0) {
        return Failed();
    }
    struct stat status {};
    int result = 0;
    if (fstat(opened, &status) != 0) {
        result = Failed();
    } else if (IsReadOnly(status)) {
        result = AccessDenied;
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
    NewFileNames().erase(file);
    return close(file) == 0 ? 0 : Failed();
}

int ResolveLinks(const std::string& name, std::string& file) {
    std::string path = name;
    for (int followed = 0; followed <= MaxLinks; ++followed) {
        struct stat status {};
        const bool exists = lstat(path.c_str(), &status) == 0;
        if (!exists && errno != ENOENT)
            return Failed();
        if (!exists || !S_ISLNK(status.st_mode)) {
            file = path;
            return 0;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return Failed();
        target.resize(std::size_t(length));
        path = target.starts_with('/') ? target : DirectoryOf(path) + target;
    }
    return DosError(ELOOP);
}

int CheckWritable(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        return errno == ENOENT ? 0 : Failed();
    }
    if (S_ISDIR(status.st_mode) || IsReadOnly(status)) {
        return AccessDenied;
    }
    return access(name.c_str(), W_OK) == 0 ? 0 : Failed();
}

int CreateFileBeside(const std::string& beside, FileHandle& file) {
    std::string name;
    if (CreateUnnamedFile(DirectoryOf(beside), file) != 0) {
        if (!TakesNoUnnamedFile(errno))
            return Failed();
        if (int error = CreateNamedFile(beside, name, file))
            return error;
    }
    NewFileNames()[file] = name;
    return 0;
}

int CopyPermissions(const std::string& from, FileHandle to) {
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) {
        return errno == ENOENT ? 0 : Failed();
    }
    return fchmod(to, status.st_mode & 07777) == 0 ? 0 : Failed();
}

// An unnamed file gets a name only for the moment between its link and its rename; it is locked
// meanwhile, as it was from its making.
int ReplaceFileWith(const std::string& target, FileHandle replacement) {
    const auto newFile = NewFileNames().find(replacement);
    if (newFile == NewFileNames().end())
        return BadHandle;
    // Once linked the file keeps its name: the system links an unnamed file in only once.
    if (newFile->second.empty()) {
        if (int error = GiveName(target, replacement, newFile->second))
            return error;
    }
    if (rename(newFile->second.c_str(), target.c_str()) != 0)
        return Failed();
    NewFileNames().erase(newFile);
    return 0;
}

void DiscardFile(FileHandle file) {
    const auto newFile = NewFileNames().find(file);
    if (newFile != NewFileNames().end() && !newFile->second.empty())
        unlink(newFile->second.c_str());
    CloseFile(file);
}

// A leftover is a new file that nobody holds locked: the lock lives as long as a save uses it.
void RemoveLeftoversBeside(const std::string& beside) {
    const std::string prefix = NewFilePrefix(beside);
    const std::string directory = DirectoryOf(beside);
    const std::string namePrefix = prefix.substr(directory.size());
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != namePrefix.size() + NameLetters ||
            !entryName.starts_with(namePrefix))
            continue;
        const std::string path = directory + std::string(entryName);
        const int opened = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0)
            continue;
        struct stat status {};
        if (fstat(opened, &status) == 0 && S_ISREG(status.st_mode) &&
            flock(opened, LOCK_EX | LOCK_NB) == 0 && StillNamed(path, opened))
            unlink(path.c_str());
        close(opened);
    }
    closedir(listing);
}

} // namespace kronvel
