// libFuzzer harness: any bytes under a wave's name are opened by the wave player's reader or
// refused, and a sound that opens is taken to its end, which comes. Built and run by tools/fuzz.
#include "platform/x11/wave_player/wave_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kronvel;
    // A plain file in memory, opened by its name as the player opens a chime.
    const int file = memfd_create("fuzzed.wav", MFD_CLOEXEC);
    if (file < 0 || write(file, data, size) != ssize_t(size)) {
        return 0;
    }
    WaveFileProblem problem = WaveFileProblem::None;
    std::unique_ptr<WaveSound> sound =
        OpenWaveFile("/proc/self/fd/" + std::to_string(file), problem);
    close(file);
    if (sound) {
        Uint8 buffer[4096];
        while (sound->Take(buffer, sizeof buffer) != 0) {
        }
    }
    return 0;
}
