#include "platform/memory.h"

#include "platform/win32/system/windows_api.h"

namespace kronvel {

namespace {

MEMORYSTATUSEX ReadMemoryStatus() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status;
}

} // namespace

// What may still be committed: the physical memory and the page file together.
int64_t ReadFreeMemory() {
    return int64_t(ReadMemoryStatus().ullAvailPageFile);
}

// The physical memory available: what can be had without paging.
int64_t ReadLargestFreeBlock() {
    return int64_t(ReadMemoryStatus().ullAvailPhys);
}

} // namespace kronvel
