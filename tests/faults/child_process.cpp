/*
 * Forks a child with standard error on a pipe, and drains the pipe before reaping the child for
 * its exit code or signal.
 */
#include "tests/faults/child_process.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel {

ChildEnd RunInChild(const std::function<void()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    // Text left unflushed would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
        unsetenv("DISPLAY");
        body();
        std::exit(0);
    }
    // While this write end stays open, the reads below never reach end of file.
    close(pipeEnds[1]);
    ChildEnd end;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        end.Errors.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    // Waiting before the drain could hang, with the child blocked on a full pipe.
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        end.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        end.Signal = WTERMSIG(status);
    return end;
}

} // namespace kronvel
