/*
 * Carries out the chime player's folder and device operations, either directly in the call or
 * through an errand that may answer later. The base class runs an errand's calls through its own
 * virtual operations, so a subclass's overrides take effect there too. The platform subclass sends
 * the errand off instead; one left Waiting is later collected by its number or dropped.
 */
#include "sound/wave_services.h"

#include "platform/beep.h"
#include "platform/mci.h"

namespace kronvel {

// The qualified name reaches the free function; unqualified, this member would call itself without
// end.
int WaveServices::ChangeDirectory(const std::string& directory) {
    return kronvel::ChangeDirectory(directory);
}

int WaveServices::FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record) {
    return kronvel::FindFirstEntry(pattern, attributes, record);
}

int WaveServices::FindNextEntry(ListingRecord& record) {
    return kronvel::FindNextEntry(record);
}

uint32_t WaveServices::mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags,
                                      void* params) {
    return kronvel::mciSendCommand(deviceId, command, flags, params);
}

bool WaveServices::MessageBeep(uint32_t type) {
    return kronvel::MessageBeep(type);
}

ErrandState WaveServices::MakeFolderCalls(Errand& errand, ErrandClock::time_point, HWND, uint16_t,
                                          uint16_t&) {
    // A call's result is stored, not acted on: after a failed directory change the listing step
    // still runs.
    for (ErrandCall& call : errand.Calls) {
        switch (call.Call) {
        case ErrandCall::ChangeDirectory:
            call.Result = ChangeDirectory(call.Text);
            break;
        case ErrandCall::FindFirstEntry:
            call.Result = FindFirstEntry(call.Text.c_str(), uint16_t(call.Number), errand.Listing);
            break;
        case ErrandCall::FindNextEntry:
            call.Result = FindNextEntry(errand.Listing);
            break;
        case ErrandCall::FittingPath:
            return ErrandState::Failed; // no call of the player's
        }
    }
    return ErrandState::Answered;
}

// MakeFolderCalls above never returns Waiting, so no number has an answer to collect.
ErrandState WaveServices::TakeFolderCalls(uint16_t, Errand&) {
    return ErrandState::Failed;
}

void WaveServices::DropFolderCalls(uint16_t) {}

namespace {

// The chime's directory is the program's current one from then on.
ErrandState Entered(ErrandState state, const Errand& errand) {
    // A listing restarted by a second errand searches "*.wav" relative to this directory. Waiting
    // or Failed leaves it unchanged.
    if (state == ErrandState::Answered)
        TakeCurrentDirectory(errand.Current);
    return state;
}

} // namespace

ErrandState PlatformWaveServices::MakeFolderCalls(Errand& errand, ErrandClock::time_point deadline,
                                                  HWND window, uint16_t message, uint16_t& number) {
    // The errand goes in by reference, so Entered reads Current only after SendErrand has
    // returned.
    return Entered(SendErrand(errand, deadline, ErrandWait, window, message, &number), errand);
}

ErrandState PlatformWaveServices::TakeFolderCalls(uint16_t number, Errand& errand) {
    return Entered(TakeErrand(number, errand), errand);
}

void PlatformWaveServices::DropFolderCalls(uint16_t number) {
    DropErrand(number);
}

} // namespace kronvel
