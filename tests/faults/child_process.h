#pragma once
// Runs a piece of the program in a child process, so that a stop that ends the program can be
// watched from outside: how it ended and what it said on standard error.
#include <functional>
#include <string>

namespace kronvel {

struct ChildEnd {
    int ExitCode = -1; // -1 when it did not exit
    int Signal = 0;    // the signal that ended it, else 0
    std::string Errors;
};

// `body` runs in the child without a display; a body that returns ends the child with 0.
ChildEnd RunInChild(const std::function<void()>& body);

} // namespace kronvel
