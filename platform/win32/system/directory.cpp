#include "platform/directory.h"
#include "platform/taken_directory.h"

#include "platform/win32/system/dos_errors.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <cwctype>

namespace kronvel {

namespace {

std::wstring WorkingDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetCurrentDirectoryW(DWORD(path.size()), path.data());
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length); // the room it needs, its terminator included
    }
}

TakenDirectory<std::wstring>& Taken() {
    static TakenDirectory<std::wstring> taken;
    return taken;
}

// A drive's root and what follows it, or a share's: a text that names its directory whatever is
// current.
bool IsFull(const std::string& path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    return (path.size() >= 3 && path[1] == ':' && separator(path[2])) ||
           (path.size() >= 2 && separator(path[0]) && separator(path[1]));
}

// Each drive has a current directory of its own, to which a bare "D:" returns. The system reads
// it from the variable "=D:", which only a command shell keeps: the drive that is left keeps it
// here.
void KeepDriveDirectory(const std::wstring& current) {
    if (current.size() < 2 || current[1] != L':') {
        return;
    }
    const wchar_t name[] = {L'=', wchar_t(std::towupper(current[0])), L':', L'\0'};
    SetEnvironmentVariableW(name, current.c_str());
}

} // namespace

PathStyle SystemPathStyle() {
    return PathStyle::Dos;
}

std::string GetCurrentDirectory() {
    const std::wstring working = WorkingDirectory();
    const std::string& taken = Taken().Now(working);
    return taken.empty() ? Narrow(working) : taken;
}

void TakeCurrentDirectory(const std::string& directory) {
    Taken().Take(directory, WorkingDirectory());
}

// A text that is not full goes by the system's own rules from the taken directory, which is
// entered for it.
int ChangeDirectory(const std::string& directory) {
    if (directory.empty()) {
        return 0;
    }
    const std::string taken = Taken().Now(WorkingDirectory());
    if (!taken.empty() && !IsFull(directory) && !SetCurrentDirectoryW(Widen(taken).c_str())) {
        return LastDosError();
    }
    KeepDriveDirectory(taken.empty() ? WorkingDirectory() : Widen(taken));
    if (!SetCurrentDirectoryW(Widen(directory).c_str())) {
        return LastDosError();
    }
    Taken().Forget();
    return 0;
}

} // namespace kronvel
