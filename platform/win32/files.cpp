/*
 * Does the program's file work through the Win32 calls and reports failure as a DOS error number,
 * 0 meaning success, except for FindFile, which gives back a path. Open files share one table:
 * OpenWritable stores the system's handle through Keep and hands out its index, and reading,
 * writing, flushing and closing get the handle back through HandleOf. Names are widened on the way
 * to the system and its answers narrowed.
 */
#include "platform/files.h"

#include "core/wave_path.h"
#include "platform/win32/dos_errors.h"
#include "platform/win32/text.h"
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <vector>

namespace kronvel {

namespace {

// Results for refusals decided here, where no system call has failed and left an error to
// translate.
constexpr int ACCESS_DENIED = 5;
constexpr int BAD_HANDLE = 6;
// A handle opened with this keeps nobody else from reading, writing or deleting the file.
constexpr DWORD ANY_SHARING = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A FileHandle is a small number, as a DOS handle was: its place in this table.
std::vector<HANDLE>& OpenHandles() {
    static std::vector<HANDLE> handles;
    return handles;
}

FileHandle Keep(HANDLE handle) {
    std::vector<HANDLE>& handles = OpenHandles();
    // INVALID_HANDLE_VALUE marks a free place, and the lowest is taken first: with 0 and 2 in use
    // the next file gets 1. Only a full table grows, so the numbers of open files never shift.
    auto free = std::find(handles.begin(), handles.end(), INVALID_HANDLE_VALUE);
    if (free == handles.end()) {
        free = handles.insert(free, handle);
    }
    *free = handle;
    return FileHandle(free - handles.begin());
}

// A number out of range and one already closed both give INVALID_HANDLE_VALUE, so callers need a
// single check.
HANDLE HandleOf(FileHandle file) {
    const std::vector<HANDLE>& handles = OpenHandles();
    return file >= 0 && std::size_t(file) < handles.size() ? handles[std::size_t(file)]
                                                           : INVALID_HANDLE_VALUE;
}

// One request of ReadFile or WriteFile.
template <typename Buffer, typename Transfer>
int TransferOnce(FileHandle file, Buffer buffer, std::size_t count, std::size_t& transferred,
                 Transfer transfer) {
    transferred = 0;
    const HANDLE handle = HandleOf(file);
    if (handle == INVALID_HANDLE_VALUE) {
        return BAD_HANDLE;
    }
    DWORD done = 0;
    if (!transfer(handle, buffer, DWORD(count), &done, nullptr)) {
        return LastDosError();
    }
    // Fewer bytes than asked for is no error: a read at the end of the file returns 0 with nothing
    // transferred, so the caller has to compare the counts.
    transferred = done;
    return 0;
}

bool IsFile(const std::string& name) {
    const DWORD attributes = GetFileAttributesW(Widen(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A read-only file is refused also to a user whom the system would let write it (root, under
// Wine), before anything of it is truncated.
int OpenWritable(const std::string& name, DWORD disposition, FileHandle& file) {
    const std::wstring wide = Widen(name);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return ACCESS_DENIED;
    }
    // Without FILE_SHARE_DELETE nobody can delete or rename the file while it is open here.
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastDosError();
    }
    file = Keep(handle);
    return 0;
}

// The path with every link on the way followed, as the system gives it ("\\?\C:\..."), taken
// back to the form the program writes.
std::wstring FinalPath(HANDLE handle) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), 0);
        // On success the length leaves out the closing null and is below the size; when the room
        // is too small it is the size needed with the null, and the next turn asks again with
        // that.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length);
    }
    const std::wstring_view local = L"\\\\?\\";
    // The prefix has 4 characters, so the colon of a drive stands at index 5. A network path
    // ("\\?\UNC\...") has no colon there and keeps its prefix.
    if (path.starts_with(local) && path.size() > local.size() + 1 &&
        path[local.size() + 1] == L':') {
        path.erase(0, local.size());
    }
    return path;
}

// Letter case is ignored, so a name typed in another case does not count as a link.
bool SamePath(const std::wstring& one, const std::wstring& other) {
    return CompareStringOrdinal(one.c_str(), int(one.size()), other.c_str(), int(other.size()),
                                TRUE) == CSTR_EQUAL;
}

} // namespace

std::string FindFile(const std::string& name, const std::string& directories) {
    if (IsFile(name)) {
        return name;
    }
    for (size_t at = 0; at < directories.size();) {
        // The last directory has no semicolon after it and ends with the string. "C:\A;;D:\B"
        // gives "C:\A", an empty piece that is skipped, and "D:\B".
        const size_t end = std::min(directories.find(';', at), directories.size());
        const std::string directory = directories.substr(at, end - at);
        if (!directory.empty() && IsFile(JoinPath(directory, name, PathStyle::Dos))) {
            return JoinPath(directory, name, PathStyle::Dos);
        }
        at = end + 1;
    }
    return {};
}

int OpenFile(const std::string& name, FileHandle& file) {
    return OpenWritable(name, OPEN_EXISTING, file);
}

int CreateFile(const std::string& name, FileHandle& file) {
    return OpenWritable(name, CREATE_ALWAYS, file);
}

int ReadFile(FileHandle file, void* buffer, std::size_t count, std::size_t& transferred) {
    return TransferOnce(file, buffer, count, transferred, ::ReadFile);
}

int WriteFile(FileHandle file, const void* buffer, std::size_t count, std::size_t& transferred) {
    return TransferOnce(file, buffer, count, transferred, ::WriteFile);
}

int FlushFile(FileHandle file) {
    const HANDLE handle = HandleOf(file);
    if (handle == INVALID_HANDLE_VALUE) {
        return BAD_HANDLE;
    }
    return FlushFileBuffers(handle) ? 0 : LastDosError();
}

int CloseFile(FileHandle file) {
    const HANDLE handle = HandleOf(file);
    if (handle == INVALID_HANDLE_VALUE) {
        return BAD_HANDLE;
    }
    // The place is freed whether or not CloseHandle succeeds, so the number must not be used again
    // after this call.
    OpenHandles()[std::size_t(file)] = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) ? 0 : LastDosError();
}

// A link to nothing cannot be followed: it stands for itself.
int ResolveLinks(const std::string& name, std::string& file) {
    file = name;
    const std::wstring wide = Widen(name);
    // No access is asked for, as only the path is wanted; FILE_FLAG_BACKUP_SEMANTICS lets a
    // directory be opened as well.
    const HANDLE handle = ::CreateFileW(wide.c_str(), 0, ANY_SHARING, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return IsMissing(GetLastError()) ? 0 : LastDosError();
    }
    const std::wstring final = FinalPath(handle);
    CloseHandle(handle);
    std::wstring full(MAX_PATH, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr));
    // A path that leads through no link keeps the caller's own spelling, relative or not, instead
    // of the system's full one.
    if (!SamePath(final, full)) {
        file = Narrow(final);
    }
    return 0;
}

int CheckWritable(const std::string& name) {
    const DWORD attributes = GetFileAttributesW(Widen(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A file that does not exist yet has nothing to forbid writing, so it passes.
        return IsMissing(GetLastError()) ? 0 : LastDosError();
    }
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY) ? ACCESS_DENIED : 0;
}

// The system makes the name: the first three characters of the file's own and a number.
int CreateFileBeside(const std::string& beside, std::string& name, FileHandle& file) {
    const std::wstring path = Widen(beside);
    const std::size_t separator = path.find_last_of(L"\\/:");
    const std::size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
    // A bare name has no directory part and means the current directory; otherwise the separator
    // stays on, so "C:name" gives "C:".
    const std::wstring directory = nameStart == 0 ? L"." : path.substr(0, nameStart);
    const std::wstring prefix = path.substr(nameStart, 3);
    wchar_t made[MAX_PATH];
    if (GetTempFileNameW(directory.c_str(), prefix.c_str(), 0, made) == 0) {
        return LastDosError();
    }
    name = Narrow(made);
    // GetTempFileNameW, given 0 as the number, has already created the empty file, so it is opened
    // as an existing one and deleted again if that fails.
    if (int error = OpenWritable(name, OPEN_EXISTING, file)) {
        DeleteFileW(made);
        return error;
    }
    return 0;
}

// What the system has of permissions besides its access lists, which the directory gives a new
// file: the attributes.
int CopyPermissions(const std::string& from, const std::string& to) {
    const DWORD attributes = GetFileAttributesW(Widen(from).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // With no file to copy from, the new one keeps the attributes it has.
        return IsMissing(GetLastError()) ? 0 : LastDosError();
    }
    return SetFileAttributesW(Widen(to).c_str(), attributes) ? 0 : LastDosError();
}

int ReplaceFileWith(const std::string& target, const std::string& replacement) {
    // The move replaces an existing target and returns only once it is on the disk. Without
    // MOVEFILE_COPY_ALLOWED it fails between volumes, so both files must be on the same one.
    return MoveFileExW(Widen(replacement).c_str(), Widen(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastDosError();
}

int RemoveFile(const std::string& name) {
    return DeleteFileW(Widen(name).c_str()) ? 0 : LastDosError();
}

} // namespace kronvel
