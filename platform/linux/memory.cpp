#include "platform/memory.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/sysinfo.h>
#include <unistd.h>
#include <utility>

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

struct MemoryFigures {
    int64_t Free;
    int64_t LargestBlock;
};

MemoryFigures ReadFigures() {
    MemoryTable table;
    const int64_t available = table.Bytes("MemAvailable");
    const int64_t swap = table.Bytes("SwapFree");
    if (available < 0 || swap < 0) {
        const SystemFigures system = ReadSystemFigures();
        return {system.Free + system.Swap, available < 0 ? system.Free : available};
    }
    return {available + swap, available};
}

// A tick asks for the free memory and then for the largest block: the second takes the reading
// of the first, so that the table is read once a tick. A reading younger than a second belongs
// to the same tick, as ticks are seconds apart.
struct HandedOn {
    MemoryFigures Figures;
    std::chrono::steady_clock::time_point Taken;
};
std::optional<HandedOn> handedOn;
constexpr std::chrono::seconds SameTick{1};

} // namespace

int64_t ReadFreeMemory() {
    const MemoryFigures figures = ReadFigures();
    handedOn = HandedOn{figures, std::chrono::steady_clock::now()};
    return figures.Free;
}

int64_t ReadLargestFreeBlock() {
    const std::optional<HandedOn> reading = std::exchange(handedOn, std::nullopt);
    if (reading && std::chrono::steady_clock::now() - reading->Taken < SameTick) {
        return reading->Figures.LargestBlock;
    }
    return ReadFigures().LargestBlock;
}

} // namespace kronvel
