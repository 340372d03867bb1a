#include "platform/memory.h"

#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace kronvel {

namespace {

// One read of the kernel's memory table; it runs every few seconds for the whole run, so it
// neither allocates nor keeps anything open.
struct MemoryTable {
    char Text[8192];
    std::string_view View;

    MemoryTable() {
        int file = open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            return;
        }
        ssize_t length = read(file, Text, sizeof Text - 1);
        close(file);
        if (length > 0) {
            Text[length] = '\0';
            View = std::string_view(Text, size_t(length));
        }
    }

    // The figure of the line that starts with `key`, in bytes; -1 when there is no such line.
    int64_t Bytes(std::string_view key) const {
        for (size_t at = 0; at < View.size();) {
            size_t end = View.find('\n', at);
            std::string_view line = View.substr(at, end - at);
            if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
                return int64_t(std::strtoll(line.data() + key.size() + 1, nullptr, 10)) * 1024;
            }
            if (end == std::string_view::npos) {
                break;
            }
            at = end + 1;
        }
        return -1;
    }
};

struct SystemFigures {
    int64_t Free;
    int64_t Swap;
};

SystemFigures ReadSystemFigures() {
    struct sysinfo figures {};
    sysinfo(&figures);
    return {int64_t(figures.freeram) * figures.mem_unit,
            int64_t(figures.freeswap) * figures.mem_unit};
}

} // namespace

int64_t ReadFreeMemory() {
    MemoryTable table;
    int64_t available = table.Bytes("MemAvailable");
    int64_t swap = table.Bytes("SwapFree");
    if (available < 0 || swap < 0) {
        SystemFigures figures = ReadSystemFigures();
        return figures.Free + figures.Swap;
    }
    return available + swap;
}

int64_t ReadLargestFreeBlock() {
    MemoryTable table;
    int64_t available = table.Bytes("MemAvailable");
    if (available < 0) {
        return ReadSystemFigures().Free;
    }
    return available;
}

} // namespace kronvel
