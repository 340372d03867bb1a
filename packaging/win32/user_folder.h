// The user's own folder for the bar, %APPDATA%\Kronvel, where the launcher starts it.
#pragma once

#include <string>

namespace kronvel {

// Its full path, or empty when the system names no roaming application data folder.
std::wstring UserFolder();

} // namespace kronvel
