// kronvel-setup-helper.exe: the installer's and the uninstaller's way past running bars, carried
// inside them and not installed. Bars run from elsewhere are left alone.
//   kronvel-setup-helper.exe /check FOLDER...
//       0 none of the folders' programs runs; 1 some run.
//   kronvel-setup-helper.exe /close LIST FOLDER...
//       asks each bar of the folders to close, as the system's close would, so that it saves its
//       settings, and waits for all of them to end: 0 none ran; 2 all were closed and have ended;
//       3 some did not end in time. LIST gets each bar that was asked to close (one whose window
//       is not up yet, or that waits in a box of its own, cannot be).
//   kronvel-setup-helper.exe /restart LIST [FOLDER]
//       starts each bar of LIST again once it has ended (waiting for them all within half a
//       minute), in the folder it ran in, from FOLDER's kronvel.exe or, without FOLDER, from the
//       one it ran from: 0 all started, else the system's error code.
//   kronvel-setup-helper.exe /launch FOLDER
//       starts FOLDER's launcher: 0 started, else the system's error code.
// 4: the programs could not be looked at; 5: the command line is none of these.
#include "packaging/win32/setup_helper/running_bars.h"
#include "packaging/win32/setup_helper/start_program.h"
#include "packaging/win32/user_folder.h"

#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

namespace kronvel {
namespace {

enum Answer {
    NoneRuns = 0,
    SomeRun = 1,
    AllEnded = 2,
    SomeDidNotEnd = 3,
    NotLookedAt = 4,
    Unknown = 5
};

// A bar asked to close as LIST keeps it, a line each: its program's folder, its own, and its
// process's id and start. One that was not asked, having no window up, is not the installer's to
// give back.
constexpr std::size_t LinesABar = 4;

bool WriteList(const std::wstring& file, const std::vector<RunningProgram>& running) {
    std::wstring text;
    for (const RunningProgram& one : running) {
        if (one.IsBar && one.Asked) {
            text += one.ProgramFolder + L'\n' + one.Folder + L'\n' + std::to_wstring(one.Id) +
                    L'\n' + std::to_wstring(one.Started) + L'\n';
        }
    }
    const HANDLE list =
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (list == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const DWORD size = DWORD(text.size() * sizeof(wchar_t));
    const bool whole = WriteFile(list, text.data(), size, &written, nullptr) && written == size;
    return CloseHandle(list) && whole;
}

std::vector<std::wstring> ReadList(const std::wstring& file) {
    std::vector<std::wstring> lines;
    const HANDLE list = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (list == INVALID_HANDLE_VALUE) {
        return lines;
    }
    std::wstring text(GetFileSize(list, nullptr) / sizeof(wchar_t), L'\0');
    DWORD read = 0;
    if (ReadFile(list, text.data(), DWORD(text.size() * sizeof(wchar_t)), &read, nullptr)) {
        text.resize(read / sizeof(wchar_t));
        for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != text.npos;
             start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
    }
    CloseHandle(list);
    return lines;
}

int Close(const std::wstring& list, const std::vector<std::wstring>& folders, bool checkOnly) {
    std::vector<RunningProgram> running;
    if (!FindRunning(folders, running)) {
        return NotLookedAt;
    }
    int answer = running.empty() ? NoneRuns : SomeRun;
    if (!checkOnly) {
        if (!running.empty()) {
            answer = CloseAll(running) ? AllEnded : SomeDidNotEnd;
        }
        if (!WriteList(list, running)) {
            answer = NotLookedAt;
        }
    }
    Release(running);
    return answer;
}

unsigned long Launch(const std::wstring& programFolder) {
    return StartProgram(programFolder + L"\\kronvel-launch.exe", programFolder);
}

// A bar of the user's own folder, or of one that could not be read, starts again through the
// launcher, which lets one bar run there; any other in its own folder. Those that have ended
// start first, the rest as they end: a busy machine may take longer to end a bar than the
// installer waited. One that does not end is left.
int Restart(const std::vector<std::wstring>& list, const std::wstring& programFolder) {
    constexpr ULONGLONG LateEnd = 30000;
    const std::wstring userFolder = UserFolder();
    std::vector<bool> done(list.size() / LinesABar);
    bool launched = false;
    unsigned long error = ERROR_SUCCESS;
    for (const ULONGLONG deadline : {GetTickCount64(), GetTickCount64() + LateEnd}) {
        for (std::size_t bar = 0; bar < done.size(); ++bar) {
            const std::wstring* lines = list.data() + bar * LinesABar;
            if (done[bar] || !EndsBy(DWORD(std::wcstoul(lines[2].c_str(), nullptr, 10)),
                                     std::wcstoull(lines[3].c_str(), nullptr, 10), deadline)) {
                continue;
            }
            done[bar] = true;
            const std::wstring& program = programFolder.empty() ? lines[0] : programFolder;
            unsigned long started = ERROR_SUCCESS;
            if (lines[1].empty() || SameFolder(lines[1], userFolder)) {
                started = launched ? ERROR_SUCCESS : Launch(program);
                launched = true;
            } else {
                started = StartProgram(program + L"\\kronvel.exe", lines[1]);
            }
            if (started != ERROR_SUCCESS) {
                error = started;
            }
        }
    }
    return int(error);
}

int Run(const std::vector<std::wstring>& arguments) {
    const std::wstring command = arguments.empty() ? std::wstring() : arguments[0];
    const std::size_t count = arguments.size();
    if (command == L"/check" && count >= 2) {
        return Close({}, {arguments.begin() + 1, arguments.end()}, true);
    }
    if (command == L"/close" && count >= 3) {
        return Close(arguments[1], {arguments.begin() + 2, arguments.end()}, false);
    }
    if (command == L"/restart" && (count == 2 || count == 3)) {
        return Restart(ReadList(arguments[1]), count == 3 ? FullFolder(arguments[2]) : L"");
    }
    if (command == L"/launch" && count == 2) {
        return int(Launch(FullFolder(arguments[1])));
    }
    return Unknown;
}

} // namespace
} // namespace kronvel

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) {
        return kronvel::NotLookedAt;
    }
    const int answer = kronvel::Run({argv + 1, argv + argc});
    LocalFree(argv);
    return answer;
}
