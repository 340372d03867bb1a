#include "platform/native.h"

#include "platform/errand_answer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel {

namespace {

using Deadline = native::ErrandProcess::Deadline;

constexpr int AnswerFile = 3;

// The fork keeps nothing of the program's but the copy of its memory: none of its files (its X
// connection among them, which would keep its windows up), not its working directory, and not
// its life: the end of the thread that forked it, which lasts as long as the program, ends it.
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

class ForkedErrand : public native::ErrandProcess {
  public:
    ForkedErrand(pid_t process, int answers) : process(process), answers(answers) {}
    ~ForkedErrand() override { close(answers); }

    Outcome AwaitAnswer(Deadline deadline, std::string& answer) override {
        for (;;) {
            if (Unframed(received, answer))
                return Outcome::Answered;
            if (closed)
                return Outcome::Ended;
            if (!Read(deadline))
                return Outcome::Late;
        }
    }

    bool AwaitEnd(Deadline deadline) override {
        while (!closed) {
            if (!Read(deadline))
                return false;
        }
        // Its answers' end closes with the process: it is about to be reaped.
        while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
        return true;
    }

  private:
    // False once the deadline has come with nothing to read.
    bool Read(Deadline deadline) {
        pollfd wait{answers, POLLIN, 0};
        const int ready = poll(&wait, 1, MillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            return true;
        if (ready <= 0)
            return false;
        char bytes[4096];
        const ssize_t count = read(answers, bytes, sizeof bytes);
        if (count > 0)
            received.append(bytes, std::size_t(count));
        else if (count == 0 || errno != EINTR)
            closed = true;
        return true;
    }

    pid_t process;
    int answers;
    std::string received;
    bool closed = false;
};

} // namespace

std::unique_ptr<native::ErrandProcess> native::StartErrandProcess(const std::string& question) {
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
    return std::make_unique<ForkedErrand>(process, ends[0]);
}

} // namespace kronvel
