/*
 * Loads and saves the shared ProgramSettings by way of StartDir, which PrepareBar sets before
 * loading.
 */
#include "ui/bar_window.h"

#include "ui/program_settings.h"
#include "ui/settings_file.h"

namespace kronvel {

void BarWindow::LoadSettings() {
    LoadSettingsFile(StartDir, ProgramSettings);
}

void BarWindow::SaveSettings() {
    SaveSettingsFile(StartDir, ProgramSettings);
}

} // namespace kronvel
