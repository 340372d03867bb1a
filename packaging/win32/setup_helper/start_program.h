// Starts a program in a folder as the user who runs the desktop. An installer with administrator
// rights hands it to the desktop's shell, so that what it starts, the bar, runs without them.
#pragma once

#include <string>

namespace kronvel {

// The system's error code, or ERROR_SUCCESS once the program is on its way.
unsigned long StartProgram(const std::wstring& program, const std::wstring& folder);

} // namespace kronvel
