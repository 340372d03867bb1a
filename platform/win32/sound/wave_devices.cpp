#include "platform/win32/sound/wave_devices.h"

#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/messages.h"
#include "platform/win32/desktop/message_window.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <utility>

namespace kronvel {

namespace {

using Clock = std::chrono::steady_clock;

DWORD longestWaitMs = 40;
constexpr UINT GiveUpMs = 5000;
// The give-up timers go by the device's number; this one, above them all, ends closed devices'
// programs.
constexpr UINT_PTR LeavingTimer = 0x10000;

struct Sent {
    uint32_t Command;
    ::HWND Notify;     // where a play's failure notice goes
    bool Late = false; // the caller has had its answer: 0
};

struct Device {
    std::unique_ptr<PlayerProcess> Player;
    std::deque<Sent> Unanswered; // in the order sent, which is the order of the answers
    unsigned Answers = 0;
    uint32_t LastAnswer = 0;
    ::HWND Notify = nullptr; // the window that the last command with a notification named
    bool OpenFailed = false;
    bool GivenUp = false; // its program did not answer: nothing more of it is told
};

struct Closed {
    std::unique_ptr<PlayerProcess> Player;
    ::HWND Notify; // the notices of its close still come
    Clock::time_point At;
};

struct Devices {
    ::HWND Window = nullptr;
    std::map<uint16_t, Device> Open; // by the number that the caller knows
    std::map<uint16_t, Closed> Leaving;
    uint16_t LastNumber = 0;
};

Devices& TheDevices() {
    static Devices devices;
    return devices;
}

// Never 0, and never the number of a device that may still be heard from.
uint16_t NewDeviceNumber(Devices& devices) {
    do {
        ++devices.LastNumber;
    } while (devices.LastNumber == 0 || devices.Open.contains(devices.LastNumber) ||
             devices.Leaving.contains(devices.LastNumber));
    return devices.LastNumber;
}

void Notify(::HWND window, uint16_t code, uint16_t number) {
    PostMessageW(window, MM_MCINOTIFY, code, MAKELONG(number, 0));
}

// A command that failed after the caller had its answer: a play's notice, and the beep unless
// the open's own failure has sounded it.
void AnswerLateFailure(uint16_t number, const Sent& sent, bool beep) {
    if (sent.Command == MCI_PLAY && sent.Notify != nullptr) {
        Notify(sent.Notify, MCI_NOTIFY_FAILURE, number);
    }
    if (beep) {
        MessageBeep(0);
    }
}

void TakeAnswer(uint16_t number, Device& device, uint32_t result) {
    if (device.Unanswered.empty()) {
        return;
    }
    const Sent sent = device.Unanswered.front();
    device.Unanswered.pop_front();
    ++device.Answers;
    device.LastAnswer = result;
    if (!sent.Late || device.GivenUp || result == 0 || sent.Command == MCI_STOP ||
        sent.Command == MCI_CLOSE) {
        return;
    }
    AnswerLateFailure(number, sent, !device.OpenFailed);
    device.OpenFailed = device.OpenFailed || sent.Command == MCI_OPEN;
}

void TakeReply(WPARAM value, LPARAM about) {
    Devices& devices = TheDevices();
    const uint16_t number = LOWORD(about);
    const auto kind = player::ReplyKind(HIWORD(about));
    const auto open = devices.Open.find(number);
    if (kind == player::ReplyKind::Answer && open != devices.Open.end()) {
        TakeAnswer(number, open->second, uint32_t(value));
    }
    if (kind != player::ReplyKind::Notice) {
        return;
    }
    ::HWND window = nullptr;
    if (open != devices.Open.end()) {
        window = open->second.GivenUp ? nullptr : open->second.Notify;
    } else if (const auto closed = devices.Leaving.find(number); closed != devices.Leaving.end()) {
        window = closed->second.Notify;
    }
    if (window != nullptr) {
        Notify(window, uint16_t(value), number);
    }
}

// Its unanswered plays fail, and its program is ended.
void GiveUp(uint16_t number) {
    Devices& devices = TheDevices();
    const auto found = devices.Open.find(number);
    if (found == devices.Open.end() || found->second.GivenUp) {
        return;
    }
    Device& device = found->second;
    bool failed = false;
    for (const Sent& sent : device.Unanswered) {
        if (sent.Late && sent.Command == MCI_PLAY) {
            AnswerLateFailure(number, sent, !failed);
            failed = true;
        }
    }
    if (failed) {
        device.GivenUp = true;
        device.Unanswered.clear();
        device.Player->Kill();
    }
}

void EndLeaving() {
    Devices& devices = TheDevices();
    const Clock::time_point now = Clock::now();
    for (auto closed = devices.Leaving.begin(); closed != devices.Leaving.end();) {
        if (!closed->second.Player->Running()) {
            closed = devices.Leaving.erase(closed);
        } else if (now - closed->second.At >= std::chrono::milliseconds(GiveUpMs)) {
            closed->second.Player->Kill();
            closed = devices.Leaving.erase(closed);
        } else {
            ++closed;
        }
    }
    if (!devices.Leaving.empty()) {
        ::SetTimer(devices.Window, LeavingTimer, GiveUpMs / 5, nullptr);
    }
}

LRESULT CALLBACK SoundProcedure(::HWND window, UINT number, WPARAM wParam, LPARAM lParam) {
    if (number == player::ReplyMessage) {
        TakeReply(wParam, lParam);
        return 0;
    }
    if (number == WM_TIMER) {
        ::KillTimer(window, wParam);
        if (wParam == LeavingTimer) {
            EndLeaving();
        } else {
            GiveUp(uint16_t(wParam));
        }
        return 0;
    }
    return DefWindowProcW(window, number, wParam, lParam);
}

// Made at the first open, on the user-interface thread; nullptr when it cannot be made.
::HWND SoundWindow() {
    Devices& devices = TheDevices();
    if (devices.Window == nullptr) {
        devices.Window = MakeMessageOnlyWindow(L"Kronvel.Sound", SoundProcedure);
    }
    return devices.Window;
}

// The device is forgotten; its program, told to close it and end, is heard from until it has.
void Leave(uint16_t number) {
    Devices& devices = TheDevices();
    const auto found = devices.Open.find(number);
    Device& device = found->second;
    device.Player->EndInput();
    devices.Leaving[number] = {std::move(device.Player), device.GivenUp ? nullptr : device.Notify,
                               Clock::now()};
    ::KillTimer(devices.Window, number);
    devices.Open.erase(found);
    ::SetTimer(devices.Window, LeavingTimer, GiveUpMs, nullptr);
}

// Takes the programs' replies until `number` has had `answers` answers or the time is up.
void TakeRepliesFor(uint16_t number, unsigned answers, Clock::time_point until) {
    Devices& devices = TheDevices();
    for (;;) {
        const auto found = devices.Open.find(number);
        if (found == devices.Open.end() || found->second.Answers >= answers) {
            return;
        }
        MSG message;
        // Posted messages only: a message sent meanwhile from elsewhere waits for the bar's own
        // loop, rather than running a window's procedure inside this command.
        if (PeekMessageW(&message, devices.Window, player::ReplyMessage, player::ReplyMessage,
                         PM_REMOVE | PM_QS_POSTMESSAGE)) {
            TakeReply(message.wParam, message.lParam);
            continue;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        // In short steps: a wake-up that another message took must not cost the whole wait.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(std::min<long long>(left, 5)),
                                  QS_POSTMESSAGE);
    }
}

} // namespace

uint32_t RunSystemCommand(uint16_t number, const SystemCommand& command, ::HWND notify,
                          uint16_t& opened) {
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(longestWaitMs);
    Devices& devices = TheDevices();
    const uint32_t name = command.Request.Command;
    if (name == MCI_OPEN) {
        if (SoundWindow() == nullptr) {
            return MCIERR_HARDWARE;
        }
        number = NewDeviceNumber(devices);
        std::unique_ptr<PlayerProcess> player = PlayerProcess::Start(devices.Window, number);
        if (!player) {
            return MCIERR_HARDWARE; // no program, no sound
        }
        devices.Open[number].Player = std::move(player);
    }
    const auto found = devices.Open.find(number);
    if (found == devices.Open.end()) {
        return MCIERR_INVALID_DEVICE_ID;
    }
    Device& device = found->second;
    // A program given up answers nothing more: the device is there to be stopped and closed.
    if (device.GivenUp || !device.Player->Send(command)) {
        if (name == MCI_OPEN || name == MCI_CLOSE) {
            Leave(number);
        }
        return name == MCI_STOP || name == MCI_CLOSE ? 0 : MCIERR_HARDWARE;
    }
    if (notify != nullptr) {
        device.Notify = notify;
    }
    const bool wait = device.Unanswered.empty();
    device.Unanswered.push_back({name, notify});
    const unsigned answered = device.Answers + unsigned(device.Unanswered.size());
    if (wait) {
        TakeRepliesFor(number, answered, until);
    }
    const bool done = device.Answers >= answered;
    const uint32_t result = done ? device.LastAnswer : 0;
    if (!done) {
        device.Unanswered.back().Late = true;
        if (name == MCI_PLAY) {
            ::SetTimer(devices.Window, number, GiveUpMs, nullptr);
        }
    }
    if (name == MCI_CLOSE || (name == MCI_OPEN && result != 0)) {
        Leave(number);
    } else if (name == MCI_OPEN) {
        opened = number;
    }
    return result;
}

void UseLongestWait(DWORD milliseconds) {
    longestWaitMs = milliseconds;
}

} // namespace kronvel
