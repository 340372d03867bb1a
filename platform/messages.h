#pragma once
// Message records, message numbers, and posting a message to a window from any thread.
#include "platform/handles.h"

#include <cstdint>

namespace kronvel {

inline constexpr uint16_t WM_CLOSE = 0x0010;
inline constexpr uint16_t WM_COMMAND = 0x0111;
inline constexpr uint16_t WM_TIMER = 0x0113;
inline constexpr uint16_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint16_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint16_t WM_LBUTTONUP = 0x0202;
inline constexpr uint16_t MM_MCINOTIFY = 0x03B9;

struct Message {
    HWND Receiver = 0;
    uint16_t Number = 0;
    uint16_t WParam = 0;
    uint32_t LParam = 0;

    int16_t LParamLo() const { return int16_t(LParam & 0xFFFF); }
    int16_t LParamHi() const { return int16_t(LParam >> 16); }
};

constexpr uint32_t MakeLong(uint16_t low, uint16_t high) {
    return uint32_t(low) | uint32_t(high) << 16;
}

// Queues the message for the window; it is dispatched on the user-interface thread, in the
// order posted. Safe from any thread. False when no such window exists.
bool PostMessage(HWND window, uint16_t number, uint16_t wParam, uint32_t lParam);

// Waits at most `seconds` for events and posted messages and dispatches what came, for loops of
// our own (a modal run, a test). False once the quit message has been posted.
bool PumpMessages(double seconds);

} // namespace kronvel
