// Measures how long a chime takes to reach the sound device: from the moment the bar opens a
// wave file (the chime step of the tick that found a chime minute) to the opening of SDL's disk
// audio device and to its first write. Prints both times in microseconds on one line, or
// nothing when no chime came in time.
// Usage: audio_start_probe DIRECTORY AUDIO-FILE-NAME SECONDS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fnmatch.h>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: audio_start_probe DIRECTORY AUDIO-FILE-NAME SECONDS\n", stderr);
        return 2;
    }
    const std::string audio = argv[2];
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(std::atof(argv[3]));
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_OPEN | IN_MODIFY) < 0) {
        std::perror("audio_start_probe");
        return 1;
    }
    std::puts("watching");
    std::fflush(stdout);

    Clock::time_point opened{}, deviceOpened{};
    bool waveOpened = false;
    while (Clock::now() < deadline) {
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = read(watch, buffer, sizeof buffer);
        const Clock::time_point now = Clock::now();
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            at += sizeof(inotify_event) + event->len;
            if (event->len == 0)
                continue;
            if (!waveOpened && (event->mask & IN_OPEN) &&
                fnmatch("*.wav", event->name, FNM_CASEFOLD) == 0) {
                waveOpened = true;
                opened = now;
            } else if (waveOpened && (event->mask & IN_OPEN) && audio == event->name) {
                deviceOpened = now;
            } else if (waveOpened && (event->mask & IN_MODIFY) && audio == event->name) {
                auto micros = [&](Clock::time_point to) {
                    return static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(to - opened).count());
                };
                std::printf("%lld %lld\n", micros(deviceOpened), micros(now));
                return 0;
            }
        }
    }
    return 1;
}
