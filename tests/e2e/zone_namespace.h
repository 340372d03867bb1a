#pragma once
// A mount namespace of the test's own, in which the system's time zone changes under a running
// program as a travelling laptop's or its user's choice changes it, the machine's own untouched.
#include "tests/e2e/e2e_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kronvel::e2e {

class ZoneNamespace {
  public:
    // Made in `directory`, with the zone `zone` (a name under /usr/share/zoneinfo) in force.
    ZoneNamespace(const std::filesystem::path& directory, const std::string& zone);
    ~ZoneNamespace();
    ZoneNamespace(const ZoneNamespace&) = delete;
    ZoneNamespace& operator=(const ZoneNamespace&) = delete;

    // False where the system lets no namespace be made; Why() tells what it answered.
    bool Ready() const { return ready; }
    const std::string& Why() const { return why; }
    // The zone now in force inside, for the programs there as they run.
    bool SetZone(const std::string& zone);
    // The program started inside, in `startDir`, with no TZ of its own: the system's zone rules.
    Program Inside(Program program, const std::filesystem::path& startDir) const;

  private:
    std::filesystem::path directory;
    std::filesystem::path handle = directory / "mount";
    bool ready = false;
    std::string why;
};

} // namespace kronvel::e2e
