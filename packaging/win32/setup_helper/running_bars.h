// The programs that run from an installation's folders: the bar, kronvel.exe, and its launcher
// while it runs. They hold their program files, so the installer and the uninstaller close them
// before a file is touched, each as the system's close would, so that it saves its settings.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kronvel {

struct RunningProgram {
    DWORD Id;
    HANDLE Process;
    // When it started: with its id, it names the process when the handle is gone.
    std::uint64_t Started;
    bool IsBar;
    // The folder of its program file, and where a bar runs (its current directory, which holds
    // its kv.cfg; empty if unreadable).
    std::wstring ProgramFolder;
    std::wstring Folder;
    // Set when it was asked to close: a bar whose window is not up yet, or that waits in a box
    // of its own before it, has nothing to ask.
    bool Asked = false;
};

// The folder's full, long form without a closing backslash, as a process's image names it.
std::wstring FullFolder(const std::wstring& folder);
bool SameFolder(const std::wstring& a, const std::wstring& b);

// Every other process whose program is one of the folders' own; false when the processes could
// not be looked at. Programs run from anywhere else are left out.
bool FindRunning(const std::vector<std::wstring>& folders, std::vector<RunningProgram>& found);

// Asks each bar among them to close and waits for all of them to end, within one patience for
// all together; false when some did not end in time.
bool CloseAll(std::vector<RunningProgram>& running);

// The time a process started, or 0 if it cannot be asked.
std::uint64_t StartedAt(HANDLE process);

// Waits for the process so named to end, until the deadline (of GetTickCount64); true when it
// has ended, or another has its id.
bool EndsBy(DWORD id, std::uint64_t started, ULONGLONG deadline);

void Release(std::vector<RunningProgram>& running);

} // namespace kronvel
