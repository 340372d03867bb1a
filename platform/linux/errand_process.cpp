#include "platform/linux/errand_process.h"

#include "platform/errand_answer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel {

namespace {

using Deadline = ForkedErrand::Deadline;

constexpr int AnswerFile = 3;

// The fork keeps nothing of the program's but the copy of its memory: none of its files (its X
// connection among them, which would keep its windows up), not its working directory, and not
// its life: the end of the user-interface thread, which forked it, ends it.
[[noreturn]] void Answer(const std::string& question, int answers, pid_t program) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != program)
        _exit(0);
    if (answers != AnswerFile) {
        dup2(answers, AnswerFile);
    }
    close_range(AnswerFile + 1, ~0U, 0);
    // Nor the program's working directory: the question says where the calls are made.
    if (chdir("/") != 0)
        _exit(0);
    const std::string answer = Framed(AnswerErrand(question));
    for (std::size_t written = 0; written < answer.size();) {
        const ssize_t count = write(AnswerFile, answer.data() + written, answer.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += std::size_t(count);
    }
    _exit(0);
}

int MillisecondsUntil(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::clamp<long long>(left.count(), 0, 60'000));
}

// Whether the descriptor is readable by `deadline`.
bool Readable(int descriptor, Deadline deadline) {
    pollfd wait{descriptor, POLLIN, 0};
    for (;;) {
        const int ready = poll(&wait, 1, MillisecondsUntil(deadline));
        if (ready > 0)
            return true;
        if ((ready < 0 && errno != EINTR) ||
            (ready == 0 && std::chrono::steady_clock::now() >= deadline))
            return false;
    }
}

} // namespace

std::unique_ptr<ForkedErrand> ForkedErrand::Start(const std::string& question) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return nullptr;
    const pid_t program = getpid();
    const pid_t process = fork();
    if (process == 0)
        Answer(question, ends[1], program);
    close(ends[1]);
    if (process < 0) {
        close(ends[0]);
        return nullptr;
    }
    // Ours alone: the message loop reads it only as far as it holds something.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const int ended = int(syscall(SYS_pidfd_open, process, 0));
    return std::unique_ptr<ForkedErrand>(new ForkedErrand(process, ends[0], ended));
}

ForkedErrand::~ForkedErrand() {
    close(answers);
    if (ended >= 0)
        close(ended);
}

ForkedErrand::Outcome ForkedErrand::AwaitAnswer(Deadline deadline, std::string& answer) {
    for (;;) {
        if (Unframed(received, answer))
            return Outcome::Answered;
        if (closed)
            return Outcome::Ended;
        if (!Readable(answers, deadline))
            return Outcome::Late;
        Receive();
    }
}

bool ForkedErrand::AwaitEnd(Deadline deadline) {
    if (reaped)
        return true;
    if (ended >= 0) {
        if (!Readable(ended, deadline))
            return false;
    } else {
        // Its answers' end closes with the process: it is about to be reaped.
        while (Receive()) {
            if (!Readable(answers, deadline))
                return false;
        }
    }
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
    reaped = true;
    return true;
}

bool ForkedErrand::Receive() {
    while (!closed) {
        char bytes[4096];
        const ssize_t count = read(answers, bytes, sizeof bytes);
        if (count > 0)
            received.append(bytes, std::size_t(count));
        else if (count == 0 || (errno != EINTR && errno != EAGAIN))
            closed = true;
        else if (errno == EAGAIN)
            break;
    }
    return !closed;
}

} // namespace kronvel
