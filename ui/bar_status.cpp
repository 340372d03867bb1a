/*
 * Each timer tick runs one status pass: the clock and both memory figures are read first, then
 * RunPass gets them with the kept Status and calls back through PassCalls.
 */
#include "ui/bar_window.h"

#include "platform/clock.h"
#include "platform/memory.h"
#include "ui/program_settings.h"

namespace kronvel {

void BarWindow::WMTimer() {
    RefreshLine();
}

void BarWindow::RefreshLine() {
    const ClockReading reading = ReadClock();
    const int64_t freeMemory = ReadFreeMemory();
    const int64_t largestBlock = ReadLargestFreeBlock();
    RunPass(Status, reading, freeMemory, largestBlock, ProgramSettings, *this);
}

} // namespace kronvel
