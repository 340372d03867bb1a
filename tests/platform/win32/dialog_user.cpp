#include "tests/platform/win32/dialog_user.h"

#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

namespace kronvel::test {
namespace {

// Without a window manager, Wine waits two seconds for each window that it leaves to the window
// manager to go when it is hidden, as a dialog is at its end. The test programs' windows are
// left to no window manager; this holds from the first window on, so it is set before main.
// (In a prefix shared with programs on other displays, such windows ended a test program with an
// X error: the dialog tests have a prefix of their own.)
[[maybe_unused]] const bool OwnWindows = [] {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring program(path, length);
    program = program.substr(program.find_last_of(L"\\/") + 1);
    const std::wstring key = L"Software\\Wine\\AppDefaults\\" + program + L"\\X11 Driver";
    return ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Managed", REG_SZ, L"N",
                             2 * sizeof(wchar_t)) == ERROR_SUCCESS;
}();

void Send(std::vector<INPUT> inputs) {
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyInput(WORD code, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// In the order of Key.
constexpr WORD VirtualKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB,    VK_SPACE, VK_END,
                                VK_HOME,   VK_RIGHT,  'C',       'V',      'Y',
                                'N',       VK_SHIFT,  VK_CONTROL};
static_assert(std::size(VirtualKeys) == std::size_t(Key::Control) + 1);

WORD VirtualKey(Key key) {
    return VirtualKeys[std::size_t(key)];
}

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dx = dx;
    input.mi.dy = dy;
    return input;
}

// Absolute pointer places are in 65536ths of the screen.
LONG Absolute(int pixel, int screen) {
    return LONG((int64_t(pixel) * 65536 + screen - 1) / screen);
}

// Keys go where the keyboard is when they are sent: to wait for a window to have it is to wait
// until the system has made it the active window and its thread has given a control the focus.
bool HasKeyboard(::HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return ::GetForegroundWindow() == window &&
           ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread) &&
           thread.hwndFocus != nullptr;
}

} // namespace

::HWND WaitForWindow(std::wstring_view caption) {
    const std::wstring name(caption);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        const ::HWND window = ::FindWindowW(nullptr, name.c_str());
        if (window && ::IsWindowVisible(window) && HasKeyboard(window))
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

bool WaitUntilGone(::HWND window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::IsWindow(window) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !::IsWindow(window);
}

bool Play(std::string_view caption, const UserPart& part) {
    const ::HWND window = WaitForWindow(Wide(caption));
    if (!window) {
        ADD_FAILURE() << "no window shows the caption " << caption;
        return false;
    }
    part(DialogUser(reinterpret_cast<std::uintptr_t>(window)));
    if (WaitUntilGone(window))
        return true;
    ADD_FAILURE() << "the window " << caption << " stayed open";
    ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return false;
}

// The button goes down once the pointer is there.
void DialogUser::Click(int x, int y) const {
    POINT point{x, y};
    ::ClientToScreen(NativeWindow(*this), &point);
    const int w = ::GetSystemMetrics(SM_CXSCREEN);
    const int h = ::GetSystemMetrics(SM_CYSCREEN);
    const DWORD move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send({MouseInput(move, Absolute(point.x + 1, w), Absolute(point.y, h)),
          MouseInput(move, Absolute(point.x, w), Absolute(point.y, h))});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (POINT now{}; ::GetCursorPos(&now) && (now.x != point.x || now.y != point.y) &&
                      std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Send({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

void DialogUser::Press(const std::vector<Stroke>& keys) const {
    std::vector<INPUT> inputs;
    for (const Stroke& stroke : keys) {
        if (stroke.Held)
            inputs.push_back(KeyInput(VirtualKey(*stroke.Held), false));
        inputs.push_back(KeyInput(VirtualKey(stroke.Pressed), false));
        inputs.push_back(KeyInput(VirtualKey(stroke.Pressed), true));
        if (stroke.Held)
            inputs.push_back(KeyInput(VirtualKey(*stroke.Held), true));
    }
    Send(inputs);
}

void DialogUser::Type(std::string_view text) const {
    std::vector<INPUT> inputs;
    for (wchar_t unit : Wide(text))
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = unit;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    Send(inputs);
}

// The system's close keys, with which a user closes the active window.
void DialogUser::AskToClose() const {
    Send({KeyInput(VK_MENU, false), KeyInput(VK_F4, false), KeyInput(VK_F4, true),
          KeyInput(VK_MENU, true)});
}

std::optional<std::vector<std::string>> DialogUser::Texts() const {
    std::vector<std::string> texts;
    for (::HWND c = ::GetWindow(NativeWindow(*this), GW_CHILD); c;
         c = ::GetWindow(c, GW_HWNDNEXT)) {
        wchar_t text[256] = {};
        const int length = ::GetWindowTextW(c, text, 256);
        std::string utf8(std::size_t(length) * 3, '\0');
        utf8.resize(std::size_t(::WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(),
                                                      int(utf8.size()), nullptr, nullptr)));
        texts.push_back(utf8);
    }
    return texts;
}

std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(std::size_t(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()),
                                                  wide.data(), int(wide.size()))));
    return wide;
}

} // namespace kronvel::test
