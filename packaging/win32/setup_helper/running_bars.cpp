#include "packaging/win32/setup_helper/running_bars.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kronvel {
namespace {

// The bar's top-level window: its class as the platform registers it.
constexpr wchar_t BarClass[] = L"Kronvel.KronvelBar";
constexpr std::wstring_view BarName = L"\\kronvel.exe";
constexpr std::wstring_view LauncherName = L"\\kronvel-launch.exe";
// A bar saves and ends at once; this is ample for a loaded machine.
constexpr DWORD Patience = 10000;

bool SamePath(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), int(a.size()), b.data(), int(b.size()), TRUE) ==
           CSTR_EQUAL;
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

// The current directory of another process, from its parameters block: the system keeps it
// there and offers no call that reads it. Empty if it cannot be read.
std::wstring CurrentFolderOf(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic{};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) != 0) {
        return {};
    }
    // Where a 64-bit process keeps the pointer to its parameters, and in them its current
    // directory's name.
    constexpr SIZE_T ParametersAt = 0x20;
    constexpr SIZE_T CurrentFolderAt = 0x38;
    const auto* peb = static_cast<const std::byte*>(static_cast<void*>(basic.PebBaseAddress));
    const std::byte* parameters = nullptr;
    UNICODE_STRING name{};
    if (!ReadProcessMemory(process, peb + ParametersAt, &parameters, sizeof parameters, nullptr) ||
        !ReadProcessMemory(process, parameters + CurrentFolderAt, &name, sizeof name, nullptr)) {
        return {};
    }
    std::wstring folder(name.Length / sizeof(wchar_t), L'\0');
    if (!ReadProcessMemory(process, name.Buffer, folder.data(), name.Length, nullptr)) {
        return {};
    }
    return FullFolder(folder);
}

BOOL CALLBACK CloseBarOf(HWND window, LPARAM lParam) {
    auto& running = *reinterpret_cast<std::vector<RunningProgram>*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, int(std::size(className)));
    if (std::wstring_view(className) != BarClass) {
        return TRUE;
    }
    for (RunningProgram& one : running) {
        if (one.Id == owner) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            one.Asked = true;
        }
    }
    return TRUE;
}

} // namespace

std::wstring FullFolder(const std::wstring& folder) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(folder.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(folder.c_str(), DWORD(full.size()), full.data(), nullptr);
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

bool SameFolder(const std::wstring& a, const std::wstring& b) {
    return SamePath(a, b);
}

bool FindRunning(const std::vector<std::wstring>& folders, std::vector<RunningProgram>& found) {
    std::vector<std::wstring> ours;
    std::transform(folders.begin(), folders.end(), std::back_inserter(ours), FullFolder);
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
        const HANDLE process = OpenProcess(
            PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (!process) {
            continue;
        }
        const std::wstring image = ImageOf(process);
        const std::size_t slash = image.rfind(L'\\');
        const std::wstring_view name = slash == std::wstring::npos
                                           ? std::wstring_view()
                                           : std::wstring_view(image).substr(slash);
        const std::wstring_view folder = std::wstring_view(image).substr(0, slash);
        if ((SamePath(name, BarName) || SamePath(name, LauncherName)) &&
            std::any_of(ours.begin(), ours.end(),
                        [&](const std::wstring& one) { return SamePath(one, folder); })) {
            const bool isBar = SamePath(name, BarName);
            found.push_back({entry.th32ProcessID, process, StartedAt(process), isBar,
                             std::wstring(folder),
                             isBar ? CurrentFolderOf(process) : std::wstring()});
        } else {
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    return true;
}

bool CloseAll(std::vector<RunningProgram>& running) {
    EnumWindows(CloseBarOf, reinterpret_cast<LPARAM>(&running));
    const ULONGLONG deadline = GetTickCount64() + Patience;
    for (const RunningProgram& one : running) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? DWORD(deadline - now) : 0;
        if (WaitForSingleObject(one.Process, left) != WAIT_OBJECT_0) {
            return false;
        }
    }
    return true;
}

std::uint64_t StartedAt(HANDLE process) {
    FILETIME created{}, ended{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) {
        return 0;
    }
    return std::uint64_t(created.dwHighDateTime) << 32 | created.dwLowDateTime;
}

bool EndsBy(DWORD id, std::uint64_t started, ULONGLONG deadline) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
    if (!process) {
        return true;
    }
    bool ended = StartedAt(process) != started;
    if (!ended) {
        const ULONGLONG now = GetTickCount64();
        ended = WaitForSingleObject(process, now < deadline ? DWORD(deadline - now) : 0) ==
                WAIT_OBJECT_0;
    }
    CloseHandle(process);
    return ended;
}

void Release(std::vector<RunningProgram>& running) {
    for (const RunningProgram& one : running) {
        CloseHandle(one.Process);
    }
    running.clear();
}

} // namespace kronvel
