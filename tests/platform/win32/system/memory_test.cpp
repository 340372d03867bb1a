/*
 * Compares the two memory figures with those GlobalMemoryStatusEx gave a moment earlier, and
 * checks that they are not cut to 32 bits.
 */
#include "platform/memory.h"

#include "platform/win32/system/windows_api.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kronvel {
namespace {

constexpr int64_t MEGABYTE = int64_t(1) << 20;

MEMORYSTATUSEX Status() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless dwLength already holds the structure's size.
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status;
}

// Other programs run meanwhile, so the figures agree within a small margin.
void ExpectNear(int64_t actual, int64_t expected) {
    EXPECT_LE(std::llabs(actual - expected), 128 * MEGABYTE) << actual << " against " << expected;
}

TEST(SystemMemory, FiguresAreWhatMayStillBeCommittedAndThePhysicalMemoryFree) {
    const MEMORYSTATUSEX status = Status();
    ExpectNear(ReadFreeMemory(), int64_t(status.ullAvailPageFile));
    ExpectNear(ReadLargestFreeBlock(), int64_t(status.ullAvailPhys));
    EXPECT_LE(ReadLargestFreeBlock(), int64_t(status.ullTotalPhys));
}

TEST(SystemMemory, FiguresExceedThirtyTwoBits) {
    // The bound is 4 GiB, so the machine needs more than that both left to commit and free in
    // physical memory.
    EXPECT_GT(ReadFreeMemory(), int64_t(1) << 32);
    EXPECT_GT(ReadLargestFreeBlock(), int64_t(1) << 32);
}

} // namespace
} // namespace kronvel
