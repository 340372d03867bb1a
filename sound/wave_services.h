#pragma once
// The platform operations the chime player calls, gathered so that a test can stand in for the
// directories and the wave device. The default forms call the platform itself.
#include "platform/directory.h"

#include <cstdint>
#include <string>

namespace kronvel {

class WaveServices {
  public:
    virtual ~WaveServices() = default;

    virtual int ChangeDirectory(const std::string& directory);
    virtual int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record);
    virtual int FindNextEntry(ListingRecord& record);
    virtual uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags,
                                    void* params);
    virtual bool MessageBeep(uint32_t type);
};

} // namespace kronvel
