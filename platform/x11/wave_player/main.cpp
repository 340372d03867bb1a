// The wave player: reads, decodes and plays one sound in a process of its own, which the bar starts
// for each chime and each beep, so that the sound library and all that it brings in never
// enter the bar and are gone again with the sound. How it talks with the bar:
// protocol.h.
#include "platform/x11/wave_player/audio_output.h"
#include "platform/x11/wave_player/protocol.h"
#include "platform/x11/wave_player/tone.h"
#include "platform/x11/wave_player/wave_file.h"
#include "platform/x11/wave_player/wave_playback.h"

#include <cerrno>
#include <memory>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <utility>

namespace kronvel {
namespace {

void Tell(char report) {
    send(player::Socket, &report, 1, MSG_NOSIGNAL);
}

// The bar's next command; 0 once it has closed its end.
char NextCommand() {
    char command = 0;
    ssize_t count;
    do {
        count = recv(player::Socket, &command, 1, 0);
    } while (count < 0 && errno == EINTR);
    return count == 1 ? command : 0;
}

enum class Outcome { Ended, Hushed, Gone };

// Until the device has taken the whole sound, the bar hushes it, or the bar closes its end.
Outcome AwaitEnd(const WavePlayback& playback) {
    pollfd waits[] = {{player::Socket, POLLIN, 0}, {playback.EndDescriptor(), POLLIN, 0}};
    while (poll(waits, 2, -1) < 0 && errno == EINTR) {
    }
    if (waits[0].revents == 0) {
        return Outcome::Ended;
    }
    return NextCommand() == player::Hush ? Outcome::Hushed : Outcome::Gone;
}

// A sound server lets a sink that no stream plays into run ahead, and has a stream that comes
// then wait until the sink has caught up: up to two seconds, so that a sound that follows soon
// after another would be heard late, or cut by the one after it before it is heard at all. So the
// device of a sound that is over stays open, silent, until the bar's next sound has begun (the
// bar closes its end then), or the device has played a while of silence.
void Linger(const WavePlayback& playback) {
    pollfd waits[] = {{player::Socket, POLLIN, 0}, {playback.LingerDescriptor(), POLLIN, 0}};
    for (;;) {
        if (poll(waits, 2, -1) < 0 && errno == EINTR) {
            continue;
        }
        if (waits[1].revents != 0 || NextCommand() == 0) {
            return;
        }
    }
}

int Play(std::unique_ptr<WaveSound> sound, const char* streamName) {
    Tell(player::Ready);
    NameSounds(streamName);
    // The audio subsystem starts while the bar still sets the device up, as the play comes
    // right after; the bar has its answer first.
    StartAudio();
    if (NextCommand() != player::Play) {
        return 0;
    }
    std::unique_ptr<WavePlayback> playback = WavePlayback::Start(*sound);
    if (!playback) {
        Tell(player::NoOutput);
        return 0;
    }
    Tell(player::Playing);
    switch (AwaitEnd(*playback)) {
    case Outcome::Ended:
        Tell(player::Ended);
        break;
    case Outcome::Hushed:
        playback->Hush();
        break;
    case Outcome::Gone:
        return 0;
    }
    Linger(*playback);
    return 0;
}

} // namespace
} // namespace kronvel

int main(int argc, char** argv) {
    using namespace kronvel;
    if (argc == 2 && std::string_view(argv[1]) == "tone") {
        return Play(MakeTone(), "Beep");
    }
    if (argc == 3 && std::string_view(argv[1]) == "wave") {
        WaveFileProblem problem = WaveFileProblem::None;
        std::unique_ptr<WaveSound> sound = OpenWaveFile(argv[2], problem);
        if (!sound) {
            Tell(problem == WaveFileProblem::NoFile ? player::NoFile : player::NotAWave);
            return 0;
        }
        return Play(std::move(sound), "Chime");
    }
    return 2;
}
