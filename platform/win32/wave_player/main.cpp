// The wave player: one wave device of the multimedia system in a process of its own, which the bar
// starts for each device it opens, so that the system's sound libraries never enter the bar and
// are gone again with the device, and a chime file that does not answer holds this program, not
// the bar. How it talks with the bar: protocol.h.
#include "platform/win32/wave_player/protocol.h"
#include "platform/win32/wave_player/wave_device.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <memory>

namespace kronvel::player {
namespace {

// Posted by the reader: a command has come (its Command in the LPARAM, ours now); the input ended.
constexpr UINT CommandCame = WM_APP;
constexpr UINT InputEnded = WM_APP + 1;
// How long the device may take to close once the input has ended.
constexpr DWORD LongestClose = 5000;

WaveDevice* device = nullptr;

bool ReadAll(HANDLE from, void* into, DWORD size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        DWORD read = 0;
        if (!ReadFile(from, at, size, &read, nullptr) || read == 0) {
            return false;
        }
        at += read;
        size -= read;
    }
    return true;
}

std::unique_ptr<Command> NextCommand(HANDLE input) {
    auto command = std::make_unique<Command>();
    if (!ReadAll(input, &command->Head, sizeof command->Head)) {
        return nullptr;
    }
    for (std::size_t which = 0; which < command->Texts.size(); ++which) {
        const uint32_t length = command->Head.Lengths[which];
        if (length == NoText) {
            continue;
        }
        if (length > LongestText) {
            return nullptr;
        }
        std::wstring& text = command->Texts[which];
        text.resize(length);
        if (!ReadAll(input, text.data(), DWORD(length * sizeof(wchar_t)))) {
            return nullptr;
        }
    }
    return command;
}

// The commands are read apart from the device, which answers them one after another and
// meanwhile takes the multimedia system's notices from the message queue.
DWORD WINAPI ReadCommands(void* window) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    while (std::unique_ptr<Command> command = NextCommand(input)) {
        PostMessageW(static_cast<HWND>(window), CommandCame, 0,
                     reinterpret_cast<LPARAM>(command.release()));
    }
    PostMessageW(static_cast<HWND>(window), InputEnded, 0, 0);
    // A close that hangs, as Wine's does on a sound server that has gone, ends with the program
    // all the same: the bar that would end it may have gone too.
    Sleep(LongestClose);
    ExitProcess(0);
}

// Where the replies go, from the command line.
HWND replies = nullptr;
uint16_t deviceNumber = 0;

bool ReadCommandLine() {
    const wchar_t* at = GetCommandLineW();
    at = *at == L'"' ? wcschr(at + 1, L'"') : wcschr(at, L' ');
    if (at == nullptr) {
        return false;
    }
    wchar_t* end = nullptr;
    replies = reinterpret_cast<HWND>(std::uintptr_t(wcstoull(at + 1, &end, 10)));
    deviceNumber = uint16_t(wcstoul(end, &end, 10));
    return replies != nullptr && deviceNumber != 0;
}

void Tell(ReplyKind kind, uint32_t value) {
    PostMessageW(replies, ReplyMessage, value, MAKELONG(deviceNumber, uint16_t(kind)));
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case MM_MCINOTIFY:
        Tell(ReplyKind::Notice, uint32_t(wParam));
        return 0;
    case CommandCame: {
        const std::unique_ptr<Command> command(reinterpret_cast<Command*>(lParam));
        Tell(ReplyKind::Answer, device->Run(*command));
        return 0;
    }
    case InputEnded:
        // The notices that the close posts still go out: the quit comes after them.
        device->Close();
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace
} // namespace kronvel::player

int main() {
    using namespace kronvel::player;
    // A drive that is not ready is a failed open, not a question on the screen.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    if (!ReadCommandLine()) {
        return 2;
    }
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"KronvelWavePlayer";
    if (RegisterClassW(&type) == 0) {
        return 1;
    }
    const HWND window = CreateWindowW(type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      type.hInstance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    WaveDevice wave(window);
    device = &wave;
    const HANDLE reader = CreateThread(nullptr, 0, ReadCommands, window, 0, nullptr);
    if (reader == nullptr) {
        return 1;
    }
    CloseHandle(reader);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
