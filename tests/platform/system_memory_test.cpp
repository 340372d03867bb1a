/*
 * The memory figures are compared with /proc/meminfo, read here independently, and then with
 * sysinfo once that table is hidden. Free memory includes swap; the largest free block does not.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/sysinfo.h>

namespace kronvel {
namespace {

std::map<std::string, int64_t> MemoryTableInBytes() {
    std::map<std::string, int64_t> table;
    std::ifstream in("/proc/meminfo");
    std::string key;
    int64_t kilobytes = 0;
    // An empty table ends the loop at once and gives an empty map, which the last test relies on.
    while (in >> key >> kilobytes) {
        key.pop_back(); // the colon
        table[key] = kilobytes * 1024;
        in.ignore(64, '\n');
    }
    return table;
}

// Other programs run meanwhile, so the figures agree within a small margin.
void ExpectNear(int64_t actual, int64_t expected) {
    EXPECT_LE(std::llabs(actual - expected), int64_t(128) << 20)
        << actual << " against " << expected;
}

TEST(SystemMemory, FiguresMatchTheKernelsTable) {
    std::map<std::string, int64_t> table = MemoryTableInBytes();
    // Checked first because indexing a map with a missing key would quietly add a zero.
    ASSERT_TRUE(table.contains("MemAvailable") && table.contains("SwapFree"));

    ExpectNear(ReadFreeMemory(), table["MemAvailable"] + table["SwapFree"]);
    ExpectNear(ReadLargestFreeBlock(), table["MemAvailable"]);
}

TEST(SystemMemory, FiguresExceedThirtyTwoBits) {
    // 2^31 is one more than a signed 32-bit integer holds, so the machine needs over 2 GiB
    // available.
    EXPECT_GT(ReadFreeMemory(), int64_t(1) << 31);
    EXPECT_GT(ReadLargestFreeBlock(), int64_t(1) << 31);
}

// The kernel's table hidden behind an empty file, in a mount namespace of this process only.
TEST(SystemMemory, WithoutTheTableTheFiguresComeFromSysinfo) {
    // The order matters: the mounts are made private before the bind, or it could spread to the
    // namespace this one was copied from.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("/dev/null", "/proc/meminfo", nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "no rights to mount here";
    }
    // Proves the bind took effect before the figures are judged.
    ASSERT_TRUE(MemoryTableInBytes().empty());
    struct sysinfo figures {};
    sysinfo(&figures);
    // sysinfo counts in units of mem_unit bytes, hence the multiplication.
    ExpectNear(ReadFreeMemory(), int64_t(figures.freeram + figures.freeswap) * figures.mem_unit);
    ExpectNear(ReadLargestFreeBlock(), int64_t(figures.freeram) * figures.mem_unit);
    // The process stays in its new namespace, so this brings the real table back for whatever runs
    // later.
    umount("/proc/meminfo");
}

} // namespace
} // namespace kronvel
