#pragma once
// Commands of the test's machine, run through the shell.
#include <string>

namespace kronvel::test {

// Runs a shell command; its standard output, and its exit status in `status` when given.
std::string Shell(const std::string& command, int* status = nullptr);

// The text as one word of a shell command, whatever it holds.
std::string Quoted(const std::string& text);

} // namespace kronvel::test
