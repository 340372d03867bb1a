#pragma once
// Directories and a wave device in memory that write down every call the chime player makes,
// with the parameter blocks as they were at the call.
#include "sound/wave_services.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kronvel {

class RecordingWaveServices : public WaveServices {
  public:
    // The entries that match "*.wav", in listing order; a name ending in "/" is a subdirectory.
    void AddDirectory(const std::string& path, std::vector<std::string> entries);

    int ChangeDirectory(const std::string& directory) override;
    int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record) override;
    int FindNextEntry(ListingRecord& record) override;
    uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags,
                            void* params) override;
    bool MessageBeep(uint32_t type) override;

    std::vector<std::string> Calls;
    std::string CurrentDirectory = "/";
    uint16_t NextDeviceId = 7;
    uint16_t FailingCommand = 0; // this command fails; an open fails too where no file is

  private:
    // Like the platform's, the record itself holds where the listing goes on.
    int Step(ListingRecord& record);
    bool IsFile(const std::string& name) const;
    std::string Describe(uint16_t command, const void* params) const;

    std::map<std::string, std::vector<std::string>> Directories;
};

} // namespace kronvel
