#include "platform/x11/sound/player_process.h"

#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/x11/wave_player/protocol.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kronvel {

namespace {

using Clock = std::chrono::steady_clock;

// The longest that the bar waits on the player for one answer: what a healthy file takes many
// times over, and short enough that the bar keeps answering the user.
std::chrono::milliseconds longestWait{40};
constexpr int NoAnswer = -1;

// A player that has still not told whether its file can be played, this long after its play, is
// given up: the file lies where it does not answer.
constexpr double GiveUpSeconds = 5.0;

int running = 0;

// The multimedia error for a report that ends the player before it plays.
uint32_t ErrorOf(int report) {
    switch (report) {
    case player::NoFile:
        return MCIERR_FILE_NOT_FOUND;
    case player::NotAWave:
        return MCIERR_INVALID_FILE;
    default:
        return MCIERR_HARDWARE;
    }
}

std::string& Program() {
    static std::string program = [] {
        char self[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
        const std::string path(self, std::size_t(std::max<ssize_t>(length, 0)));
        const std::string here = path.substr(0, path.rfind('/') + 1);
        for (std::string candidate : {here + player::ProgramName,
                                      here + KRONVEL_PLAYER_FROM_BIN "/" + player::ProgramName}) {
            if (access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        return std::string();
    }();
    return program;
}

} // namespace

PlayerProcess::PlayerProcess(pid_t process, int socket) : process(process), socket(socket) {
    ++running;
}

PlayerProcess::~PlayerProcess() {
    Stop();
    close(socket);
}

std::unique_ptr<PlayerProcess> PlayerProcess::ForWave(const std::string& file, uint32_t& error) {
    std::unique_ptr<PlayerProcess> started = Start({"wave", file}, error);
    if (started) {
        started->ofFile = true;
    }
    return started;
}

std::unique_ptr<PlayerProcess> PlayerProcess::ForTone(uint32_t& error) {
    return Start({"tone"}, error);
}

std::unique_ptr<PlayerProcess> PlayerProcess::Start(std::vector<std::string> arguments,
                                                    uint32_t& error) {
    // A program that is missing, or that ends before it tells, counts as no sound hardware.
    error = MCIERR_HARDWARE;
    const Clock::time_point deadline = Clock::now() + longestWait;
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], player::Socket);
    // Nothing else of the bar's goes along: an X connection held by the player would keep the
    // bar's window on the screen after the bar has gone.
    posix_spawn_file_actions_addclosefrom_np(&actions, player::Socket + 1);
    std::vector<char*> argv{Program().data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t process = -1;
    const int failed =
        posix_spawn(&process, Program().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(sockets[1]);
    if (failed != 0) {
        close(sockets[0]);
        return nullptr;
    }
    std::unique_ptr<PlayerProcess> started(new PlayerProcess(process, sockets[0]));
    const int report = started->NextReport(deadline);
    // A player that has not answered in time goes on: its answer comes with the play.
    if (report == player::Ready || report == NoAnswer) {
        started->ready = report == player::Ready;
        error = 0;
        return started;
    }
    error = ErrorOf(report);
    return nullptr;
}

int PlayerProcess::NextReport(Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wait{socket, POLLIN, 0};
        const int ready = poll(&wait, 1, int(std::max<long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return NoAnswer;
        }
        char report = 0;
        ssize_t count;
        do {
            count = recv(socket, &report, 1, 0);
        } while (count < 0 && errno == EINTR);
        return count == 1 ? report : 0;
    }
}

uint32_t PlayerProcess::Play(EndHandler handler) {
    played = true;
    const char command = player::Play;
    if (send(socket, &command, 1, MSG_NOSIGNAL) != 1) {
        return MCIERR_HARDWARE;
    }
    // A file or an output device that is slow to answer plays all the same; should it fail
    // after all, the program ends, and its end tells. A program that has not answered the open
    // in time is not waited on a second time: what it has told by now is taken, and the rest
    // comes to the message loop.
    const Clock::time_point deadline = Clock::now() + (ready ? longestWait : Clock::duration{});
    int report;
    while ((report = NextReport(deadline)) == player::Ready) {
        ready = true;
    }
    if (report != player::Playing && report != NoAnswer) {
        return ErrorOf(report);
    }
    playing = true;
    onEnd = std::move(handler);
    Fl::add_fd(socket, FL_READ, OnReadable, this);
    if (!ready) {
        Fl::add_timeout(GiveUpSeconds, GiveUp, this);
    }
    return 0;
}

// The answer that the open or the play did not wait for: a file that cannot be played after all,
// or an output device that does not open, is answered with the beep, as the failure of the open
// or the play would have been.
void PlayerProcess::TakeReport(char report) {
    ready = ready || report == player::Ready;
    ended = ended || report == player::Ended;
    if (ofFile &&
        (report == player::NoFile || report == player::NotAWave || report == player::NoOutput)) {
        MessageBeep(0);
    }
}

void PlayerProcess::GiveUp(void* self) {
    PlayerProcess& player = *static_cast<PlayerProcess*>(self);
    if (player.ready || !player.playing) {
        return;
    }
    EndHandler handler = std::exchange(player.onEnd, nullptr);
    player.Stop();
    if (player.ofFile) {
        MessageBeep(0);
    }
    if (handler) {
        handler(false);
    }
}

// The program's end closes the socket: then everything it told has been read.
void PlayerProcess::OnReadable(int, void* self) {
    PlayerProcess& player = *static_cast<PlayerProcess*>(self);
    char report;
    const ssize_t count = recv(player.socket, &report, 1, MSG_DONTWAIT);
    if (count == 1) {
        player.TakeReport(report);
        return;
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    Fl::remove_fd(player.socket);
    Fl::remove_timeout(GiveUp, &player);
    player.Reap();
    player.playing = false;
    if (EndHandler handler = std::exchange(player.onEnd, nullptr)) {
        handler(player.ended);
    }
}

bool PlayerProcess::Stop() {
    if (process <= 0) {
        return false;
    }
    Fl::remove_fd(socket);
    Fl::remove_timeout(GiveUp, this);
    kill(process, SIGKILL);
    Reap();
    // An end that the program told before it was stopped still counts as the end.
    TakeReports();
    EndHandler handler = std::exchange(onEnd, nullptr);
    if (!std::exchange(playing, false)) {
        return false;
    }
    if (ended && handler) {
        handler(true);
    }
    return !ended;
}

void PlayerProcess::TakeReports() {
    char report;
    while (recv(socket, &report, 1, MSG_DONTWAIT) == 1) {
        ended = ended || report == player::Ended;
    }
}

// A player that the kernel holds in a file that does not answer ends only once the file answers,
// killed or not: it is reaped then, by a thread of its own, not by the bar.
void PlayerProcess::Reap() {
    const int ended = int(syscall(SYS_pidfd_open, process, 0));
    pollfd end{ended, POLLIN, 0};
    if (ended < 0 || poll(&end, 1, int(longestWait.count())) == 1) {
        while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
    } else {
        std::thread([held = process] {
            while (waitpid(held, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    if (ended >= 0) {
        close(ended);
    }
    process = -1;
    --running;
}

int RunningWavePlayers() {
    return running;
}

void UseWavePlayerProgram(const std::string& program) {
    Program() = program;
}

void UseLongestWait(std::chrono::milliseconds wait) {
    longestWait = wait;
}

} // namespace kronvel
