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

// The players whose sound is over, each kept with its silent device until the next sound has
// begun (the sound server would otherwise start that one late), or until it lets go by itself.
struct Parting {
    pid_t Process;
    int Socket;
};
std::vector<Parting> parting;

// A killed player that the kernel still holds (its file on a folder that does not answer) is
// waited for a moment at most; a thread of its own reaps it later.
void ReapProcess(pid_t process) {
    const int ended = int(syscall(SYS_pidfd_open, process, 0));
    pollfd end{ended, POLLIN, 0};
    if (ended < 0 || poll(&end, 1, int(longestWait.count())) == 1) {
        while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
    } else {
        std::thread([process] {
            while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    if (ended >= 0) {
        close(ended);
    }
    --running;
}

// What a parting player still tells is of a sound that is over; its end closes the socket.
void OnPartingReadable(int socket, void*) {
    char report;
    const ssize_t count = recv(socket, &report, 1, MSG_DONTWAIT);
    if (count == 1 || (count < 0 && (errno == EAGAIN || errno == EINTR))) {
        return;
    }
    Fl::remove_fd(socket);
    const auto gone = std::find_if(parting.begin(), parting.end(), [socket](const Parting& player) {
        return player.Socket == socket;
    });
    ReapProcess(gone->Process);
    close(socket);
    parting.erase(gone);
}

// Each parting player closes its device and ends once the bar's end of its socket is shut.
void LetPartingPlayersGo() {
    for (const Parting& player : parting) {
        shutdown(player.Socket, SHUT_WR);
    }
}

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
    if (socket >= 0) {
        close(socket);
    }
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
    if (report == player::Playing) {
        Began();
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
    if (report == player::Playing) {
        Began();
    }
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

// The whole sound played, or the program's end, which closes the socket once everything that it
// told has been read: a program that died or failed.
void PlayerProcess::OnReadable(int, void* self) {
    PlayerProcess& player = *static_cast<PlayerProcess*>(self);
    char report;
    const ssize_t count = recv(player.socket, &report, 1, MSG_DONTWAIT);
    if (count == 1) {
        player.TakeReport(report);
    }
    if (count == 1 ? report != player::Ended : count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    Fl::remove_fd(player.socket);
    Fl::remove_timeout(GiveUp, &player);
    if (count == 1) {
        player.Part();
    } else {
        player.Reap();
        // Nothing more comes: the socket goes with the program, whoever keeps this handle.
        close(std::exchange(player.socket, -1));
    }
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
    // An end that the program told before it was stopped still counts as the end.
    TakeReports();
    if (sounding) {
        // Its stream stays with the sound server, silent, until the next sound has begun.
        const char command = player::Hush;
        send(socket, &command, 1, MSG_NOSIGNAL);
        Part();
    } else {
        kill(process, SIGKILL);
        Reap();
        TakeReports();
        close(std::exchange(socket, -1));
    }
    EndHandler handler = std::exchange(onEnd, nullptr);
    if (!std::exchange(playing, false)) {
        return false;
    }
    if (ended && handler) {
        handler(true);
    }
    return !ended;
}

// From now on this program's silent stream, not an older one's, keeps the sound server's sink
// going until the next sound has begun.
void PlayerProcess::Part() {
    LetPartingPlayersGo();
    parting.push_back({process, socket});
    Fl::add_fd(socket, FL_READ, OnPartingReadable, nullptr);
    process = -1;
    socket = -1;
}

void PlayerProcess::Began() {
    sounding = true;
    LetPartingPlayersGo();
}

void PlayerProcess::TakeReports() {
    char report;
    while (recv(socket, &report, 1, MSG_DONTWAIT) == 1) {
        ended = ended || report == player::Ended;
        sounding = sounding || report == player::Playing;
    }
}

void PlayerProcess::Reap() {
    ReapProcess(std::exchange(process, -1));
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
