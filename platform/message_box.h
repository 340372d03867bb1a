#pragma once
#include "platform/handles.h"

#include <cstdint>

namespace kronvel {

inline constexpr uint32_t MB_OK = 0x0000;
inline constexpr uint32_t MB_YESNO = 0x0004;
inline constexpr uint32_t MB_ICONSTOP = 0x0010;
inline constexpr uint32_t MB_SYSTEMMODAL = 0x1000;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The code reported when the application's main window cannot be created.
inline constexpr int EM_INVALIDMAINWINDOW = -3;

// A caption of nullptr gives the default caption "Error". Returns the button chosen. Without a
// display the text goes to standard error and the default button (OK, or Yes) is the answer.
int MessageBox(HWND owner, const char* text, const char* caption, uint32_t type);

// "Runtime error %d at %04X:%04X." in the system-modal stop box, also as one line on standard
// error; ends the program with the error number once the box is closed.
[[noreturn]] void StopWithRuntimeError(int number, uint16_t segment, uint16_t offset);

// "Error code = %d. Continue?" under the caption "Application Error", with the stop icon, Yes and
// No: No ends the program with the code, Yes returns.
void ApplicationError(int code);

} // namespace kronvel
