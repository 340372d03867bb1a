// Posted messages wait in one queue of ours, in order; one message of the system's to the hidden
// message window is its wake-up, so every loop (ours, DialogBox's, MessageBox's) takes them one
// at a time on the user-interface thread. Messages posted before the window exists wait for it.
#include "platform/win32/desktop/message_queue.h"
#include "platform/messages.h"
#include "platform/posted_queue.h"
#include "platform/styles.h"
#include "platform/win32/desktop/bor_button.h"
#include "platform/win32/desktop/message_window.h"
#include "platform/win32/desktop/timer.h"
#include "platform/win32/desktop/window.h"
#include "platform/window.h"
#include "platform/window_registry.h"

#include <atomic>
#include <limits>

namespace {

// The API's macro casts to its own HWND, which ours hides inside our namespace.
::HWND MessageOnlyParent() {
    return HWND_MESSAGE;
}

} // namespace

namespace kronvel {
namespace {

constexpr UINT MessagesWaiting = WM_APP;

// Made on the user-interface thread, asked for from any.
std::atomic<::HWND> messageWindow = nullptr;

// After the run-time error stop no posted message is taken any more.
bool halted = false;

LRESULT CALLBACK MessageWindowProcedure(::HWND window, UINT number, WPARAM wParam, LPARAM lParam) {
    if (number == MessagesWaiting && halted) {
        return 0;
    }
    if (number == MessagesWaiting) {
        Message message;
        if (PostedMessageQueue().Take(message)) {
            WindowRegistry::Deliver(message.Receiver, message);
        }
        return 0;
    }
    if (number == WM_TIMER) {
        TimerExpired(wParam);
        return 0;
    }
    return DefWindowProcW(window, number, wParam, lParam);
}

// Wine without a display makes message windows but no others.
bool WindowsCanBeMade() {
    ::HWND probe = CreateWindowExW(0, L"Kronvel.Messages", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                   nullptr, ModuleInstance(), nullptr);
    if (probe) {
        ::DestroyWindow(probe);
    }
    return probe != nullptr;
}

std::atomic<bool> quitPosted = false;
std::atomic<int> quitCode = 0;

// Everything that waits now, until the quit message; false when nothing did.
bool DispatchWaiting() {
    bool any = false;
    MSG message;
    while (!quitPosted && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (message.message == WM_QUIT) {
            quitCode = int(message.wParam);
            quitPosted = true;
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return any;
}

DWORD Milliseconds(double seconds) {
    const double milliseconds = seconds * 1000;
    return milliseconds >= double(std::numeric_limits<DWORD>::max() - 1) ? INFINITE
           : milliseconds > 0                                            ? DWORD(milliseconds)
                                                                         : 0;
}

} // namespace

PostedQueue& PostedMessageQueue() {
    static PostedQueue queue([] {
        ::HWND window = messageWindow;
        return window && PostMessageW(window, MessagesWaiting, 0, 0);
    });
    return queue;
}

::HWND MessageWindow() {
    return messageWindow;
}

::HWND MakeMessageOnlyWindow(const wchar_t* className, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass)) {
        return nullptr;
    }
    return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, MessageOnlyParent(), nullptr,
                           windowClass.hInstance, nullptr);
}

bool OpenMessageWindow() {
    static const bool opened = [] {
        ::HWND window = MakeMessageOnlyWindow(L"Kronvel.Messages", MessageWindowProcedure);
        if (!window || !WindowsCanBeMade() || !RegisterBorButtonClass()) {
            return false;
        }
        messageWindow = window;
        PostedMessageQueue().WakeLoop(); // for what was posted before
        return true;
    }();
    return opened;
}

int PostedQuitCode() {
    return quitCode;
}

void ResetQuitState() {
    quitPosted = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void StopTakingPostedMessages() {
    halted = true;
}

// The system's own quit message too, so that a modal loop of the system's ends as well.
void PostQuitMessage(int exitCode) {
    quitCode = exitCode;
    quitPosted = true;
    ::PostQuitMessage(exitCode);
}

bool PumpMessages(double seconds) {
    if (!quitPosted && OpenMessageWindow() && !DispatchWaiting()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, Milliseconds(seconds), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        DispatchWaiting();
    }
    return !quitPosted;
}

} // namespace kronvel
