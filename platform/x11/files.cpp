/*
 * Opens, reads, writes and replaces files through POSIX descriptors, reporting 0 for success or an
 * error number made from errno; the search for a file answers with a path instead, empty when
 * nothing is found. Results go out through reference parameters. The later functions can be
 * chained to replace a file without exposing a half-written one: resolve the links, check that the
 * target is writable, fill and flush a new file beside it, copy the permissions, then rename it
 * over the target.
 */
#include "platform/files.h"

#include "platform/x11/dos_errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kronvel {

namespace {

constexpr int ACCESS_DENIED = 5;
constexpr mode_t NORMAL_FILE = 0666; // less the umask
constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int MAX_LINKS = 40; // as many as the system follows in one path
constexpr int NAME_ATTEMPTS = 100;

// Call this straight after the failed call, since any later system call may overwrite errno.
int Failed() {
    return DosError(errno);
}

// The directory part of a path with its closing "/", or nothing for a bare name.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept so that a name can be appended directly: "/a/b.txt" gives "/a/", and
    // "b.txt" gives nothing.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Six letters or digits, drawn afresh for each name.
std::string RandomLetters() {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, so 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string letters(6, ' ');
    for (char& letter : letters)
        letter = Letters[pick(random)];
    return letters;
}

// Follows links, and counts anything but a directory as a file; a failed stat means no.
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
    // The mode is read from the open descriptor, so it belongs to the very file that was opened,
    // even if the name has since moved.
    if (fstat(opened, &status) != 0) {
        result = Failed();
    } else if (IsReadOnly(status)) {
        result = ACCESS_DENIED;
    } else if (truncate && S_ISREG(status.st_mode) && ftruncate(opened, 0) != 0) {
        result = Failed();
    }
    if (result != 0) {
        // The result is already stored, so close cannot disturb the errno it came from.
        close(opened);
        return result;
    }
    // The caller's handle is set only on success, and the caller must then close it.
    file = opened;
    return 0;
}

} // namespace

std::string FindFile(const std::string& name, const std::string& directories) {
    if (IsFile(name)) {
        return name;
    }
    for (size_t at = 0; at < directories.size();) {
        // Without a further ";" the end is the string's size, and the step past it ends the loop.
        // With "a;;b/" and "x", the tries are "x", "a/x" and "b/x".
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

// A success with nothing transferred means the end of the file, or a count of zero.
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

// Success may cover fewer bytes than asked for, so the caller must compare transferred with count.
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

// Not repeated after an interruption: Linux has already released the descriptor, and its number
// may belong to another file.
int CloseFile(FileHandle file) {
    return close(file) == 0 ? 0 : Failed();
}

int ResolveLinks(const std::string& name, std::string& file) {
    std::string path = name;
    for (int followed = 0; followed <= MAX_LINKS; ++followed) {
        struct stat status {};
        const bool exists = lstat(path.c_str(), &status) == 0;
        if (!exists && errno != ENOENT)
            return Failed();
        // A missing name also ends the walk successfully, so a dangling link yields the path where
        // its file would be created.
        if (!exists || !S_ISLNK(status.st_mode)) {
            file = path;
            return 0;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return Failed();
        // readlink adds no terminator, so its length alone marks the end of the target.
        target.resize(std::size_t(length));
        // A relative target counts from the link's own directory: "/a/link" to "../c" becomes
        // "/a/../c".
        path = target.starts_with('/') ? target : DirectoryOf(path) + target;
    }
    return DosError(ELOOP);
}

int CheckWritable(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        // A file that does not exist yet is no obstacle.
        return errno == ENOENT ? 0 : Failed();
    }
    if (S_ISDIR(status.st_mode) || IsReadOnly(status)) {
        return ACCESS_DENIED;
    }
    return access(name.c_str(), W_OK) == 0 ? 0 : Failed();
}

int CreateFileBeside(const std::string& beside, std::string& name, FileHandle& file) {
    const std::string directory = DirectoryOf(beside);
    // For "/a/conf" the candidates look like "/a/.conf.Xy12Zw"; sharing the directory normally
    // keeps the later rename within one file system.
    const std::string prefix = directory + "." + beside.substr(directory.size()) + ".";
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        std::string candidate = prefix + RandomLetters();
        // O_EXCL makes creation fail on a taken name, so an existing file is never opened; only
        // that failure draws another name.
        const int opened =
            open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, NORMAL_FILE);
        if (opened >= 0) {
            name = std::move(candidate);
            file = opened;
            return 0;
        }
        if (errno != EEXIST)
            return Failed();
    }
    return DosError(EEXIST);
}

int CopyPermissions(const std::string& from, const std::string& to) {
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) {
        return errno == ENOENT ? 0 : Failed();
    }
    // The mask drops the file type and keeps the permission and special bits: 0100644 becomes
    // 0644.
    return chmod(to.c_str(), status.st_mode & 07777) == 0 ? 0 : Failed();
}

// The rename swaps the name in one step, and replaces a link itself rather than the file it points
// to, hence the need to resolve links first.
int ReplaceFileWith(const std::string& target, const std::string& replacement) {
    return rename(replacement.c_str(), target.c_str()) == 0 ? 0 : Failed();
}

int RemoveFile(const std::string& name) {
    return unlink(name.c_str()) == 0 ? 0 : Failed();
}

} // namespace kronvel
