#include "platform/directory.h"

#include "platform/win32/system/dos_errors.h"
#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

#include <cwctype>

namespace kronvel {

namespace {

std::wstring CurrentDirectory() {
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

// Each drive has a current directory of its own, to which a bare "D:" returns. The system reads
// it from the variable "=D:", which only a command shell keeps: the drive that is left keeps it
// here.
void KeepDriveDirectory() {
    const std::wstring current = CurrentDirectory();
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
    return Narrow(CurrentDirectory());
}

int ChangeDirectory(const std::string& directory) {
    if (directory.empty()) {
        return 0;
    }
    KeepDriveDirectory();
    return SetCurrentDirectoryW(Widen(directory).c_str()) ? 0 : LastDosError();
}

} // namespace kronvel
