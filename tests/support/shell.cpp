/*
 * Runs commands through popen, collecting their standard output until it ends and then taking the
 * exit status from pclose; Quoted prepares text for such commands.
 */
#include "tests/support/shell.h"

#include <cstdio>
#include <sys/wait.h>

namespace kronvel::test {

std::string Shell(const std::string& command, int* status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (status)
            *status = -1;
        return output;
    }
    char buffer[4096];
    for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, count);
    const int result = pclose(pipe);
    // A shell ended by a signal gives -1, as a failed popen does.
    if (status)
        *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace kronvel::test
