#pragma once
// The platform operations the chime player calls, gathered so that a test can stand in for the
// directories and the wave device. The default forms call the platform itself, here; the
// platform's own services (PlatformWaveServices) make the folder's calls by errands.
#include "platform/directory.h"
#include "platform/errand.h"
#include "platform/handles.h"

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

    // Makes the errand's calls. Here, through the operations above: Answered. Otherwise it may
    // be Waiting, and `message` then comes to `window` with `number` in WParam by `deadline`.
    virtual ErrandState MakeFolderCalls(Errand& errand, ErrandClock::time_point deadline,
                                        HWND window, uint16_t message, uint16_t& number);
    // What the calls of that number came to, once their message has come.
    virtual ErrandState TakeFolderCalls(uint16_t number, Errand& errand);
    // They are not wanted any more: no message comes for them.
    virtual void DropFolderCalls(uint16_t number);
};

// The platform's own: a folder that does not answer holds an errand's process, never the caller.
class PlatformWaveServices : public WaveServices {
  public:
    ErrandState MakeFolderCalls(Errand& errand, ErrandClock::time_point deadline, HWND window,
                                uint16_t message, uint16_t& number) override;
    ErrandState TakeFolderCalls(uint16_t number, Errand& errand) override;
    void DropFolderCalls(uint16_t number) override;
};

} // namespace kronvel
