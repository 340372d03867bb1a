// kronvel-launch.exe: starts the bar in the user's own folder for it, %APPDATA%\Kronvel, so that
// "kv.cfg" lives there and the chimes play; the bar itself takes its folder from where it is
// started. The start that makes the folder copies the chimes from beside this program in; later
// starts leave it alone, so chimes the user added, changed or removed stay that way. One bar to a
// folder: while a bar that this program started runs there, a second start does nothing.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "packaging/win32/user_folder.h"
#include "platform/console.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The folder this program lies in, which holds the bar and the chimes.
std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path.substr(0, path.find_last_of(L'\\'));
        }
        path.resize(path.size() * 2); // a long path: try again with room for it
    }
}

// Makes the user's folder when it is not there yet, with a copy of every chime. The error code
// of the step that failed, or ERROR_SUCCESS.
DWORD PrepareUserFolder(const std::wstring& folder, const std::wstring& chimes) {
    if (!CreateDirectoryW(folder.c_str(), nullptr)) {
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS)
            return error;
        // A file of that name is there: no folder for the bar to start in.
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? ERROR_SUCCESS
                   : ERROR_DIRECTORY;
    }
    WIN32_FIND_DATAW found;
    const HANDLE listing = FindFirstFileW((chimes + L"\\*.wav").c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE)
        return ERROR_SUCCESS; // no chimes to copy: the bar beeps instead
    DWORD error = ERROR_SUCCESS;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const std::wstring name = std::wstring(L"\\") + found.cFileName;
        if (!CopyFileW((chimes + name).c_str(), (folder + name).c_str(), TRUE))
            error = GetLastError();
    } while (error == ERROR_SUCCESS && FindNextFileW(listing, &found));
    FindClose(listing);
    return error;
}

// The name of the mutex that stands for a bar in the folder, a full path: the same for every
// spelling of it, since Windows' paths ignore case.
std::wstring BarMutexName(std::wstring folder) {
    CharLowerBuffW(folder.data(), DWORD(folder.size()));
    std::uint64_t hash = 14695981039346656037u; // FNV-1a, 64 bits
    for (const wchar_t unit : folder)
        hash = (hash ^ std::uint16_t(unit)) * 1099511628211u;
    std::wstring name = L"Local\\Kronvel-bar-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name += L"0123456789abcdef"[(hash >> shift) & 0xf];
    return name;
}

int Fail(const std::wstring& what, DWORD error) {
    PWSTR reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<PWSTR>(&reason), 0, nullptr);
    const std::wstring text = what + L"\n\n" + (reason ? reason : L"");
    LocalFree(reason);
    MessageBoxW(nullptr, text.c_str(), L"Kronvel", MB_OK | MB_ICONSTOP);
    return int(error);
}

// No other argument is read; these two are answered as every command-line program does.
bool AnsweredCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            kronvel::WriteToCommandLine(
                "Usage: kronvel-launch [--help | --version]\n"
                "Starts the Kronvel bar in its own folder, %APPDATA%\\Kronvel, with the chimes\n"
                "copied there at its first start; one bar there at most. Other arguments are\n"
                "ignored.\n");
            return true;
        }
        if (argument == "--version") {
            kronvel::WriteToCommandLine("kronvel-launch (Kronvel v1.15)\n");
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (AnsweredCommandLine(argc, argv))
        return 0;
    const std::wstring here = ProgramFolder();
    const std::wstring folder = kronvel::UserFolder();
    if (here.empty() || folder.empty())
        return Fail(L"The folder for Kronvel's settings was not found.", ERROR_PATH_NOT_FOUND);
    if (const DWORD error = PrepareUserFolder(folder, here))
        return Fail(L"Kronvel could not prepare " + folder + L".", error);

    // The bar inherits a handle of the mutex, which the system closes whenever the bar ends, a
    // crash included: the mutex lasts exactly as long as the bar and leaves nothing stale behind.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE barMutex = CreateMutexW(&inherited, FALSE, BarMutexName(folder).c_str());
    if (barMutex && GetLastError() == ERROR_ALREADY_EXISTS)
        return 0; // a bar of ours runs in the folder already

    const std::wstring program = here + L"\\kronvel.exe";
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.c_str(), &startup, &started))
        return Fail(L"Kronvel could not be started from " + program + L" in " + folder + L".",
                    GetLastError());
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
