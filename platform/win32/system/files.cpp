#include "platform/files.h"

#include "core/wave_path.h"
#include "platform/win32/system/dos_errors.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <algorithm>
#include <cwctype>
#include <random>
#include <set>
#include <vector>

namespace kronvel {

namespace {

constexpr int AccessDenied = 5;
constexpr int BadHandle = 6;
constexpr DWORD AnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int NameAttempts = 100;
constexpr std::size_t NameDigits = 4;
constexpr std::wstring_view NewFileExtension = L".tmp";

// A FileHandle is a small number, as a DOS handle was: its place in this table.
std::vector<HANDLE>& OpenHandles() {
    static std::vector<HANDLE> handles;
    return handles;
}

FileHandle Keep(HANDLE handle) {
    std::vector<HANDLE>& handles = OpenHandles();
    auto free = std::find(handles.begin(), handles.end(), INVALID_HANDLE_VALUE);
    if (free == handles.end()) {
        free = handles.insert(free, handle);
    }
    *free = handle;
    return FileHandle(free - handles.begin());
}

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
        return BadHandle;
    }
    DWORD done = 0;
    if (!transfer(handle, buffer, DWORD(count), &done, nullptr)) {
        return LastDosError();
    }
    transferred = done;
    return 0;
}

// The save's new files that have not yet taken their place, each marked for deletion.
std::set<FileHandle>& NewFiles() {
    static std::set<FileHandle> files;
    return files;
}

// Marked, the system removes the file when its last handle closes, the program's end by a kill
// included.
bool MarkForDeletion(HANDLE handle, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove;
    return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                      sizeof disposition);
}

// The directory of `beside` with its closing separator (empty for a bare name), and the names of
// the new files there: the first three characters of its own name, four hexadecimal digits and
// ".tmp", as the system names its temporary files.
struct NewFileNames {
    explicit NewFileNames(const std::string& beside) {
        const std::wstring path = Widen(beside);
        const std::size_t separator = path.find_last_of(L"\\/:");
        const std::size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
        Directory = path.substr(0, nameStart);
        Prefix = path.substr(nameStart, 3);
    }
    std::wstring Fresh() const {
        static std::mt19937 random{std::random_device{}()};
        wchar_t digits[NameDigits + 1];
        swprintf(digits, NameDigits + 1, L"%04X", unsigned(random() & 0xFFFF));
        return Directory + Prefix + digits + std::wstring(NewFileExtension);
    }
    bool Matches(std::wstring_view name) const {
        if (name.size() != Prefix.size() + NameDigits + NewFileExtension.size() ||
            CompareStringOrdinal(name.data(), int(Prefix.size()), Prefix.c_str(),
                                 int(Prefix.size()), TRUE) != CSTR_EQUAL)
            return false;
        const std::wstring_view digits = name.substr(Prefix.size(), NameDigits);
        return std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return iswxdigit(c); });
    }
    std::wstring Directory, Prefix;
};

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
        return AccessDenied;
    }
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
int FinalPath(HANDLE handle, std::wstring& path) {
    path.assign(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), 0);
        if (length == 0) {
            return LastDosError();
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length);
    }
    const std::wstring_view local = L"\\\\?\\";
    if (path.starts_with(local) && path.size() > local.size() + 1 &&
        path[local.size() + 1] == L':') {
        path.erase(0, local.size());
    }
    return 0;
}

// The full form of `name`: its length asked first, then the name filled in, again if the current
// directory grew in between.
int FullPath(const std::wstring& name, std::wstring& full) {
    DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    while (length != 0) {
        full.resize(length);
        length = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (length != 0 && length < full.size()) {
            full.resize(length);
            return 0;
        }
    }
    return LastDosError();
}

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
        return BadHandle;
    }
    return FlushFileBuffers(handle) ? 0 : LastDosError();
}

int CloseFile(FileHandle file) {
    const HANDLE handle = HandleOf(file);
    if (handle == INVALID_HANDLE_VALUE) {
        return BadHandle;
    }
    OpenHandles()[std::size_t(file)] = INVALID_HANDLE_VALUE;
    NewFiles().erase(file);
    return CloseHandle(handle) ? 0 : LastDosError();
}

// A link to nothing cannot be followed: it stands for itself.
int ResolveLinks(const std::string& name, std::string& file) {
    file = name;
    const std::wstring wide = Widen(name);
    const HANDLE handle = ::CreateFileW(wide.c_str(), 0, AnySharing, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return IsMissing(GetLastError()) ? 0 : LastDosError();
    }
    std::wstring final, full;
    int error = FinalPath(handle, final);
    CloseHandle(handle);
    if (error == 0) {
        error = FullPath(wide, full);
    }
    if (error) {
        return error;
    }
    if (!SamePath(final, full)) {
        file = Narrow(final);
    }
    return 0;
}

int CheckWritable(const std::string& name) {
    const DWORD attributes = GetFileAttributesW(Widen(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return IsMissing(GetLastError()) ? 0 : LastDosError();
    }
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY) ? AccessDenied : 0;
}

// Marked for deletion from the first moment it can be; only in the moment between its making and
// its marking, or between its unmarking and its rename, does a kill leave it to the next start.
int CreateFileBeside(const std::string& beside, FileHandle& file) {
    const NewFileNames names(beside);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::wstring name = names.Fresh();
        const HANDLE handle =
            ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return LastDosError();
        }
        if (!MarkForDeletion(handle, true)) {
            const int error = LastDosError();
            CloseHandle(handle);
            DeleteFileW(name.c_str());
            return error;
        }
        file = Keep(handle);
        NewFiles().insert(file);
        return 0;
    }
    return DosError(ERROR_FILE_EXISTS);
}

// What the system has of permissions besides its access lists, which the directory gives a new
// file: the attributes.
int CopyPermissions(const std::string& from, FileHandle to) {
    const DWORD attributes = GetFileAttributesW(Widen(from).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return IsMissing(GetLastError()) ? 0 : LastDosError();
    }
    FILE_BASIC_INFO basic{}; // times of 0 stay as they are
    basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    return SetFileInformationByHandle(HandleOf(to), FileBasicInfo, &basic, sizeof basic)
               ? 0
               : LastDosError();
}

// Renamed through its handle, which keeps it from every other program until it is in place.
int ReplaceFileWith(const std::string& target, FileHandle replacement) {
    const HANDLE handle = HandleOf(replacement);
    if (handle == INVALID_HANDLE_VALUE || !NewFiles().contains(replacement)) {
        return BadHandle;
    }
    std::wstring full;
    if (int error = FullPath(Widen(target), full)) {
        return error;
    }
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + full.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = DWORD(full.size() * sizeof(wchar_t));
    std::copy(full.begin(), full.end(), rename->FileName);
    if (!MarkForDeletion(handle, false)) {
        return LastDosError();
    }
    if (!SetFileInformationByHandle(handle, FileRenameInfo, rename, DWORD(buffer.size()))) {
        const int error = LastDosError();
        MarkForDeletion(handle, true);
        return error;
    }
    NewFiles().erase(replacement);
    // The new name reaches the disk before the save counts as done, as a move written through
    // would.
    return FlushFileBuffers(handle) ? 0 : LastDosError();
}

void DiscardFile(FileHandle file) {
    CloseFile(file);
}

// A leftover is a new file that no program holds open: a save holds its own from its making until
// it has taken its place.
void RemoveLeftoversBeside(const std::string& beside) {
    const NewFileNames names(beside);
    const std::wstring pattern =
        names.Directory + names.Prefix + L"*" + std::wstring(NewFileExtension);
    WIN32_FIND_DATAW found{};
    const HANDLE listing = FindFirstFileW(pattern.c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !names.Matches(found.cFileName))
            continue;
        const std::wstring path = names.Directory + found.cFileName;
        const HANDLE alone = ::CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (alone != INVALID_HANDLE_VALUE)
            CloseHandle(alone);
    } while (FindNextFileW(listing, &found));
    FindClose(listing);
}

} // namespace kronvel
