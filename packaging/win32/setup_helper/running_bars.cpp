// kronvel-close-bars.exe: the installer's and the uninstaller's way past running bars, which hold
// their program's file. It finds the programs that run from the given folders (their kronvel.exe,
// and their launcher while it runs), asks each bar to close as the system's close would, so that
// it saves its settings, and waits for every one of them to end. Bars run from elsewhere are left
// alone.
//   kronvel-close-bars.exe [/check] FOLDER...
// Exit code: 0 none runs; 1 some run (/check, which closes nothing); 2 all were closed and have
// ended; 3 some did not end in time; 4 the programs could not be looked at.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Answer { NoneRuns = 0, SomeRun = 1, AllEnded = 2, SomeDidNotEnd = 3, NotLookedAt = 4 };

// The bar's top-level window: its class as the platform registers it.
constexpr wchar_t BarClass[] = L"Kronvel.KronvelBar";
constexpr wchar_t ProgramNames[][20] = {L"\\kronvel.exe", L"\\kronvel-launch.exe"};
// A bar saves and ends at once; this is ample for a loaded machine.
constexpr DWORD Patience = 10000;

struct Running {
    DWORD Id;
    HANDLE Process;
};

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The folder's full, long form without a closing backslash, as a process's image names it.
std::wstring FullFolder(const wchar_t* folder) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(folder, DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(folder, DWORD(full.size()), full.data(), nullptr);
    }
    full.resize(length);
    std::wstring longForm(32768, L'\0');
    if (const DWORD made = GetLongPathNameW(full.c_str(), longForm.data(), DWORD(longForm.size()));
        made > 0 && made < longForm.size()) {
        full.assign(longForm.c_str(), made);
    }
    while (full.size() > 3 && full.back() == L'\\') {
        full.pop_back();
    }
    return full;
}

std::wstring ImageOf(HANDLE process) {
    std::wstring image(32768, L'\0');
    DWORD length = DWORD(image.size());
    if (!QueryFullProcessImageNameW(process, 0, image.data(), &length)) {
        return {};
    }
    image.resize(length);
    return image;
}

// Every other process whose program is one of the folders' own.
bool FindRunning(const std::vector<std::wstring>& programs, std::vector<Running>& found) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return false;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId()) {
            continue;
        }
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                           entry.th32ProcessID);
        if (!process) {
            continue;
        }
        const std::wstring image = ImageOf(process);
        if (std::any_of(programs.begin(), programs.end(),
                        [&](const std::wstring& program) { return SamePath(image, program); })) {
            found.push_back({entry.th32ProcessID, process});
        } else {
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    return true;
}

BOOL CALLBACK CloseBarOf(HWND window, LPARAM lParam) {
    const auto& running = *reinterpret_cast<const std::vector<Running>*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, int(std::size(className)));
    if (std::wstring_view(className) == BarClass &&
        std::any_of(running.begin(), running.end(),
                    [&](const Running& one) { return one.Id == owner; })) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

// Waits for them all, within one patience for all of them together.
bool AllEnd(const std::vector<Running>& running) {
    const ULONGLONG deadline = GetTickCount64() + Patience;
    for (const Running& one : running) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? DWORD(deadline - now) : 0;
        if (WaitForSingleObject(one.Process, left) != WAIT_OBJECT_0) {
            return false;
        }
    }
    return true;
}

int CloseBars(int argc, wchar_t** argv) {
    bool checkOnly = false;
    std::vector<std::wstring> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::wstring_view(argv[i]) == L"/check") {
            checkOnly = true;
            continue;
        }
        const std::wstring folder = FullFolder(argv[i]);
        for (const wchar_t* name : ProgramNames) {
            programs.push_back(folder + name);
        }
    }
    std::vector<Running> running;
    if (!FindRunning(programs, running)) {
        return NotLookedAt;
    }
    if (running.empty()) {
        return NoneRuns;
    }
    if (checkOnly) {
        return SomeRun;
    }
    EnumWindows(CloseBarOf, reinterpret_cast<LPARAM>(&running));
    return AllEnd(running) ? AllEnded : SomeDidNotEnd;
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) {
        return NotLookedAt;
    }
    const int answer = CloseBars(argc, argv);
    LocalFree(argv);
    return answer;
}
