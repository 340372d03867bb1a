// Measures how long a chime takes to reach the sound, from the chime step of the tick that found
// a chime minute: its first look into DIRECTORY (the wave listing, or the wave file itself).
// Prints nothing when no chime came in time.
//
// disk AUDIO-FILE-NAME: SDL's disk audio device writes to that file in DIRECTORY. Prints three
// times in microseconds on one line: the device opened, its first write, and the chime's first
// sound reaching the device. The disk device takes one buffer at a time at the pace of the
// sound, so the sample at frame F of its stream reaches it F / rate seconds after the device
// opened. Its writes go through a stdio buffer, which is why the first write comes later than
// the first buffer.
//
// recorded: standard input is what a recorder of the sound server's sink takes, as 16-bit
// samples, as they come. Prints one time in microseconds: the chime's first sound arriving
// there, less the silence that the wave itself begins with.
// Usage: audio_start_probe DIRECTORY SECONDS disk AUDIO-FILE-NAME
//        audio_start_probe DIRECTORY SECONDS recorded
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fnmatch.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Little(const Bytes& bytes, size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

// A PCM wave file: the frame layout the device was opened with, and its samples.
struct Wave {
    unsigned rate = 0, frameBytes = 0, sampleBytes = 0;
    Bytes samples;
};

std::optional<Wave> ReadWave(const std::string& path) {
    const Bytes file = ReadAll(path);
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) || std::memcmp(&file[8], "WAVE", 4))
        return std::nullopt;
    Wave wave;
    for (size_t at = 12; at + 8 <= file.size();) {
        const size_t size = Little(file, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > file.size())
            break;
        if (!std::memcmp(&file[at], "fmt ", 4) && size >= 16) {
            wave.rate = Little(file, body + 4, 4);
            wave.frameBytes = Little(file, body + 12, 2);
            wave.sampleBytes = Little(file, body + 14, 2) / 8;
        } else if (!std::memcmp(&file[at], "data", 4)) {
            wave.samples.assign(file.begin() + long(body), file.begin() + long(body + size));
        }
        at = body + size + (size & 1);
    }
    if (wave.rate == 0 || wave.frameBytes == 0 || (wave.sampleBytes != 1 && wave.sampleBytes != 2))
        return std::nullopt;
    return wave;
}

// The first frame that is not silence: 8-bit samples are unsigned, 16-bit ones signed.
std::optional<size_t> FirstSoundFrame(const Bytes& samples, const Wave& format) {
    const unsigned silence = format.sampleBytes == 1 ? 0x80 : 0;
    for (size_t at = 0; at + format.sampleBytes <= samples.size(); at += format.sampleBytes)
        if (Little(samples, at, int(format.sampleBytes)) != silence)
            return at / format.frameBytes;
    return std::nullopt;
}

long long Micros(Clock::duration span) {
    return std::chrono::duration_cast<std::chrono::microseconds>(span).count();
}

// Whether a recording, 16-bit samples as they arrive, has come to anything but silence.
class Recording {
  public:
    // Reads what has come; true once a frame that is not silence is among it.
    bool Take(int input) {
        unsigned char bytes[4096];
        const ssize_t length = read(input, bytes, sizeof bytes);
        ended = length <= 0;
        for (ssize_t at = 0; at < length; ++at) {
            pending.push_back(bytes[at]);
            if (pending.size() == 2) {
                sounding = sounding || (pending[0] | pending[1]) != 0;
                pending.clear();
            }
        }
        return sounding;
    }
    // From now on only what comes later counts.
    void Forget() { sounding = false; }
    // The recorder has stopped.
    bool Ended() const { return ended; }

  private:
    Bytes pending;
    bool sounding = false;
    bool ended = false;
};

} // namespace

int main(int argc, char** argv) {
    const bool disk = argc == 5 && std::strcmp(argv[3], "disk") == 0;
    const bool recorded = argc == 4 && std::strcmp(argv[3], "recorded") == 0;
    if (!disk && !recorded) {
        std::fputs("usage: audio_start_probe DIRECTORY SECONDS disk AUDIO-FILE-NAME\n"
                   "       audio_start_probe DIRECTORY SECONDS recorded\n",
                   stderr);
        return 2;
    }
    const std::string directory = argv[1];
    const auto deadline = Clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
    const std::string audio = disk ? argv[4] : "";
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, directory.c_str(), IN_OPEN | IN_MODIFY) < 0) {
        std::perror("audio_start_probe");
        return 1;
    }
    std::puts("watching");
    std::fflush(stdout);

    std::optional<Clock::time_point> listed, looked, deviceOpened, written, heard;
    std::string waveName;
    Recording recording;
    while (!written && !heard && Clock::now() < deadline) {
        const int input = recorded && !recording.Ended() ? STDIN_FILENO : -1;
        pollfd ready[] = {{watch, POLLIN, 0}, {input, POLLIN, 0}};
        if (poll(ready, 2, 100) <= 0)
            continue;
        const Clock::time_point now = Clock::now();
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = ready[0].revents ? read(watch, buffer, sizeof buffer) : 0;
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            at += sizeof(inotify_event) + event->len;
            const std::string name = event->len ? event->name : "";
            const bool isWave = fnmatch("*.wav", name.c_str(), FNM_CASEFOLD) == 0;
            if (!looked && (event->mask & IN_OPEN) && name.empty())
                listed = now;
            // The chime step lists the directory just before it opens the wave, when it picks
            // the next one; the start-up's look for the settings file comes seconds earlier.
            if (!looked && (event->mask & IN_OPEN) && isWave) {
                looked = listed && now - *listed < std::chrono::seconds(1) ? *listed : now;
                waveName = name;
            }
            if (disk && looked && (event->mask & IN_OPEN) && name == audio)
                deviceOpened = now;
            if (deviceOpened && !written && (event->mask & IN_MODIFY) && name == audio)
                written = now;
        }
        // Whatever sounded before the chime step is not the chime.
        if (ready[1].revents && recording.Take(STDIN_FILENO)) {
            if (looked)
                heard = now;
            else
                recording.Forget();
        }
    }
    if (!written && !heard)
        return 1;

    const auto wave = ReadWave(directory + "/" + waveName);
    const auto waveStart = wave ? FirstSoundFrame(wave->samples, *wave) : std::nullopt;
    if (!waveStart)
        return 1;
    if (heard) {
        const auto lead = std::chrono::duration<double>(double(*waveStart) / wave->rate);
        std::printf("%lld\n",
                    Micros(*heard - *looked - std::chrono::duration_cast<Clock::duration>(lead)));
        return 0;
    }
    // The stream written so far may still end before the sound: wait for it, to a bound.
    std::optional<size_t> streamStart;
    while (!(streamStart = FirstSoundFrame(ReadAll(directory + "/" + audio), *wave)) &&
           Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!streamStart || *streamStart < *waveStart)
        return 1;
    // Where the wave's own first sound stands in the stream, counted from the device opening.
    const auto ahead =
        std::chrono::duration<double>(double(*streamStart - *waveStart) / wave->rate);
    const Clock::time_point sounded =
        *deviceOpened + std::chrono::duration_cast<Clock::duration>(ahead);
    std::printf("%lld %lld %lld\n", Micros(*deviceOpened - *looked), Micros(*written - *looked),
                Micros(sounded - *looked));
    return 0;
}
