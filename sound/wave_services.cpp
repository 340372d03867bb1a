/*
 * Forwards each operation with its arguments unchanged to the platform function of the same name
 * and hands back the result, keeping no state of its own.
 */
#include "sound/wave_services.h"

#include "platform/beep.h"
#include "platform/mci.h"

namespace kronvel {

// The namespace qualifier is needed here and below: the bare name would find the member itself and
// recurse without end.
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

} // namespace kronvel
