#include "platform/console.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel {

// A desktop program has no standard output of its own unless one was handed to it (a pipe, a
// file): then it writes to the console of the command prompt that started it, if any.
void WriteToCommandLine(std::string_view text) {
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    bool attached = false;
    if (!out || out == INVALID_HANDLE_VALUE) {
        if (!::AttachConsole(ATTACH_PARENT_PROCESS))
            return;
        attached = true;
        out = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
    }
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(out, text.data(), DWORD(text.size()), &written, nullptr);
        if (attached)
            ::CloseHandle(out);
    }
    if (attached)
        ::FreeConsole();
}

} // namespace kronvel
