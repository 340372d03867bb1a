#include "platform/memory.h"

#include "tests/support/temp_dir.h"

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
    ASSERT_TRUE(table.contains("MemAvailable") && table.contains("SwapFree"));

    ExpectNear(ReadFreeMemory(), table["MemAvailable"] + table["SwapFree"]);
    ExpectNear(ReadLargestFreeBlock(), table["MemAvailable"]);
}

TEST(SystemMemory, FiguresExceedThirtyTwoBits) {
    EXPECT_GT(ReadFreeMemory(), int64_t(1) << 31);
    EXPECT_GT(ReadLargestFreeBlock(), int64_t(1) << 31);
}

// Puts `file` in the place of the kernel's table, in a mount namespace of this process only.
bool HideTheTableBehind(const char* file) {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(file, "/proc/meminfo", nullptr, MS_BIND, nullptr) == 0;
}

TEST(SystemMemory, WithoutTheTableTheFiguresComeFromSysinfo) {
    if (!HideTheTableBehind("/dev/null")) {
        GTEST_SKIP() << "no rights to mount here";
    }
    ASSERT_TRUE(MemoryTableInBytes().empty());
    struct sysinfo figures {};
    sysinfo(&figures);
    ExpectNear(ReadFreeMemory(), int64_t(figures.freeram + figures.freeswap) * figures.mem_unit);
    ExpectNear(ReadLargestFreeBlock(), int64_t(figures.freeram) * figures.mem_unit);
    umount("/proc/meminfo");
}

// One tick reads the table once: the largest block takes the reading that the free memory took
// just before it. A table of our own stands in for the kernel's, so that it can change between
// the two.
TEST(SystemMemory, TheTwoFiguresOfATickComeFromOneReading) {
    TempDir temp;
    const auto table = temp / "meminfo";
    auto writeTable = [&](int availableKb) {
        std::ofstream(table) << "MemTotal: 9000000 kB\nMemAvailable: " << availableKb
                             << " kB\nSwapFree: 500 kB\n";
    };
    writeTable(1000);
    if (!HideTheTableBehind(table.c_str())) {
        GTEST_SKIP() << "no rights to mount here";
    }
    EXPECT_EQ(ReadFreeMemory(), (1000 + 500) * 1024);
    writeTable(2000);
    EXPECT_EQ(ReadLargestFreeBlock(), 1000 * 1024);
    EXPECT_EQ(ReadLargestFreeBlock(), 2000 * 1024) << "asked for alone, it reads afresh";
    EXPECT_EQ(ReadFreeMemory(), (2000 + 500) * 1024);
    umount("/proc/meminfo");
}

} // namespace
} // namespace kronvel
