#pragma once
// "kv.cfg" in the start directory: the settings record, read once and written after each change.
// Any input/output failure ends the program with the run-time error report.
#include "core/settings.h"

#include <string>

namespace kronvel {

// A missing file (or a directory of that name) leaves the settings as they are.
void LoadSettingsFile(const std::string& startDir, Settings& settings);
// Replaces the file whole; a failed save leaves the previous file as it was.
void SaveSettingsFile(const std::string& startDir, const Settings& settings);

} // namespace kronvel
