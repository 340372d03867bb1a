#include "ui/bar_window.h"

#include "ui/program_settings.h"

namespace kronvel {

void BarWindow::PlayWave() {
    Player.PlayWave(ProgramSettings, HWindow);
}

void BarWindow::CloseWave() {
    Player.CloseWave();
}

void BarWindow::MMMciNotify(Message& message) {
    Player.OnNotify(message);
}

// The chime's folder answered late, or not at all.
void BarWindow::ChimeFolderAnswered(Message& message) {
    Player.OnFolderAnswer(message);
}

} // namespace kronvel
