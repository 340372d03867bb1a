/*
 * Runs the Setup dialog on a copy of the settings, so leaving it without OK changes nothing. After
 * OK the copy goes back, the interval is corrected, a timer pass runs at once and the result is
 * saved.
 */
#include "ui/bar_window.h"

#include "core/interval.h"
#include "platform/dialog_controls.h"
#include "ui/program_settings.h"
#include "ui/setup_dialog.h"

#include <cstddef>
#include <cstring>

namespace kronvel {
namespace {

static_assert(offsetof(Settings, IntervalText) == offsetof(SetupTransfer, IntervalText));
static_assert(offsetof(Settings, WavePath) == offsetof(SetupTransfer, WavePath));
// Flags take 24 bytes, interval text 6 and path 68, so WindowX must start at 98 or the block
// copies would reach the bar's place.
static_assert(offsetof(Settings, WindowX) == sizeof(SetupTransfer));

// Check boxes in transfer order: the seven show flags, the three radio buttons, Randomize and
// Always on Top.
constexpr uint16_t FlagControlIds[] = {701, 702, 703, 704, 705, 706, 707, 710, 711, 712, 715, 733};
constexpr uint16_t IntervalEditId = 713;

} // namespace

void BarWindow::SetupCommand() {
    SetupDialog dialog(this, "SETUP");
    for (const uint16_t id : FlagControlIds)
        new CheckBox(&dialog, id);
    // Creation order is transfer order: moving this above the check boxes would shift values into
    // the wrong fields.
    new Edit(&dialog, IntervalEditId, sizeof SetupBuffer.IntervalText);
    new Edit(&dialog, WavePathEditId, sizeof SetupBuffer.WavePath);
    dialog.SetTransferBuffer(&SetupBuffer);
    std::memcpy(&SetupBuffer, &ProgramSettings, sizeof SetupBuffer);
    if (dialog.Execute() != IDOK)
        return;
    std::memcpy(&ProgramSettings, &SetupBuffer, sizeof SetupBuffer);
    const int16_t interval = IntervalValue(ProgramSettings.IntervalText);
    // Copies the digit and its terminating null, so "1" becomes "2".
    if (interval == 0 || interval == 1)
        std::memcpy(ProgramSettings.IntervalText, "2", 2);
    ForceNextPass(Status);
    WMTimer(); // as a tick would
    // Comes after the correction, so the file gets "2" too.
    SaveSettings();
}

} // namespace kronvel
