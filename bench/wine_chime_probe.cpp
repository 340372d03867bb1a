// Measures how long a chime of the bar under Wine takes from its tick to its first sound at a
// PulseAudio sink. Watches DIRECTORY, the chime directory, and reads the sink's monitor on
// standard input as raw signed 16-bit mono samples at RATE frames per second (parec --raw).
//
// The tick is the start of the run of looks into DIRECTORY that ends with a wave file opened:
// the chime step enters the directory and lists it, then opens the wave; the bar's start-up looks
// into it seconds earlier. A sample read at time T with K frames after it in the same read reached
// the monitor K / RATE seconds before T. Our chimes sound from their first millisecond on.
//
// Prints two times in microseconds on one line: the wave file opened, and the first sound at the
// sink. Prints nothing and fails when no chime came in time.
// Usage: wine_chime_probe DIRECTORY RATE SECONDS
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fnmatch.h>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long long Micros(Clock::duration span) {
    return std::chrono::duration_cast<std::chrono::microseconds>(span).count();
}

// Notes the looks into the directory; true once a wave file was opened there.
struct DirectoryWatch {
    std::optional<Clock::time_point> lastLook, runStart, waveOpened;

    void Saw(const inotify_event& event, Clock::time_point now) {
        if (!(event.mask & IN_OPEN) || waveOpened)
            return;
        if (!lastLook || now - *lastLook > std::chrono::seconds(1))
            runStart = now;
        lastLook = now;
        if (event.len && fnmatch("*.wav", event.name, FNM_CASEFOLD) == 0)
            waveOpened = now;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: wine_chime_probe DIRECTORY RATE SECONDS\n", stderr);
        return 2;
    }
    const double rate = std::atof(argv[2]);
    const auto deadline = Clock::now() + std::chrono::duration<double>(std::atof(argv[3]));
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_OPEN) < 0) {
        std::perror("wine_chime_probe");
        return 1;
    }
    std::puts("watching");
    std::fflush(stdout);

    DirectoryWatch directory;
    std::optional<Clock::time_point> sounded;
    pollfd ready[2] = {{watch, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    while (!sounded && Clock::now() < deadline) {
        if (poll(ready, 2, 100) <= 0)
            continue;
        const Clock::time_point now = Clock::now();
        if (ready[0].revents & POLLIN) {
            alignas(inotify_event) char events[4096];
            const ssize_t length = read(watch, events, sizeof events);
            for (char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                directory.Saw(*event, now);
                at += sizeof(inotify_event) + event->len;
            }
        }
        if (ready[1].revents & (POLLIN | POLLHUP)) {
            int16_t samples[4096];
            const ssize_t length = read(STDIN_FILENO, samples, sizeof samples);
            if (length <= 0)
                break;
            const size_t frames = size_t(length) / sizeof samples[0];
            for (size_t i = 0; i < frames && directory.waveOpened; ++i)
                if (samples[i] != 0) {
                    sounded = now - std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>((frames - i) / rate));
                    break;
                }
        }
    }
    if (!sounded)
        return 1;
    std::printf("%lld %lld\n", Micros(*directory.waveOpened - *directory.runStart),
                Micros(*sounded - *directory.runStart));
    return 0;
}
