/*
 * Starts the player program as a child process and feeds it commands through a pipe that is its
 * standard input. The window handle and device number go on its command line; each command then
 * travels as a fixed-size request followed by its texts. Ending the input makes further sends fail
 * but leaves the program running until it exits or is killed.
 */
#include "platform/win32/sound/player_process.h"

#include <vector>

namespace kronvel {

namespace {

// Room for many commands, so that the bar never waits on a program that has not yet read them.
constexpr DWORD PipeBytes = 256 << 10;

// The program beside the bar's own, and its folder, which it starts in: the bar's current
// directory may lie where nothing answers.
struct ProgramPlace {
    std::wstring Folder, Program;
};

const ProgramPlace& ThePlace() {
    static const ProgramPlace place = [] {
        std::vector<wchar_t> self(player::LongestText + 1);
        const DWORD length = GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()));
        std::wstring folder(self.data(), length);
        // Keeps the trailing backslash: C:\Bar\bar.exe gives C:\Bar\, so the program's name can be
        // appended directly.
        folder.resize(folder.rfind(L'\\') + 1);
        return ProgramPlace{folder, folder + player::ProgramName};
    }();
    return place;
}

bool WriteAll(HANDLE to, const void* from, std::size_t size) {
    const auto* at = static_cast<const char*>(from);
    // A write may take fewer bytes than asked, so the rest is sent from where it stopped.
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(to, at, DWORD(size), &written, nullptr)) {
            return false;
        }
        at += written;
        size -= written;
    }
    return true;
}

} // namespace

std::unique_ptr<PlayerProcess> PlayerProcess::Start(::HWND replies, uint16_t device) {
    HANDLE childInput = nullptr, input = nullptr;
    if (!CreatePipe(&childInput, &input, nullptr, PipeBytes)) {
        return nullptr;
    }
    // The program's end of the pipe is all that it inherits.
    SetHandleInformation(childInput, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    PROCESS_INFORMATION started{};
    // The quotes hold a path with spaces together as one argument.
    std::wstring commandLine = L"\"" + ThePlace().Program + L"\" " +
                               std::to_wstring(reinterpret_cast<std::uintptr_t>(replies)) + L" " +
                               std::to_wstring(device);
    const bool made =
        CreateProcessW(ThePlace().Program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_NO_WINDOW, nullptr, ThePlace().Folder.c_str(), &startup, &started);
    // Our copy of the reading end must go, or writes would not fail once the program has ended.
    CloseHandle(childInput);
    if (!made) {
        CloseHandle(input);
        return nullptr;
    }
    CloseHandle(started.hThread);
    return std::unique_ptr<PlayerProcess>(new PlayerProcess(started.hProcess, input));
}

PlayerProcess::~PlayerProcess() {
    EndInput();
    CloseHandle(process);
}

bool PlayerProcess::Send(const SystemCommand& command) {
    if (input == nullptr || !WriteAll(input, &command.Request, sizeof command.Request)) {
        return false;
    }
    for (std::size_t which = 0; which < command.Texts.size(); ++which) {
        const std::wstring& text = command.Texts[which];
        // The request sent ahead holds each length in characters, so a text of 3 follows as 6
        // bytes; one marked NoText sends nothing.
        if (command.Request.Lengths[which] != player::NoText &&
            !WriteAll(input, text.data(), text.size() * sizeof(wchar_t))) {
            return false;
        }
    }
    return true;
}

// Closing the only writing end lets the program read what is left and then meet the end of its
// input. A second call does nothing.
void PlayerProcess::EndInput() {
    if (input != nullptr) {
        CloseHandle(input);
        input = nullptr;
    }
}

bool PlayerProcess::Running() const {
    // A zero timeout only asks: the handle is signalled once the process has ended.
    return WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
}

void PlayerProcess::Kill() {
    TerminateProcess(process, 1);
}

} // namespace kronvel
