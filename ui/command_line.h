#pragma once
// The program reads no command line but for the two questions that every command-line program
// answers, --help and --version: it answers them instead of starting the bar, and leaves every
// other argument alone.
#include <optional>
#include <span>
#include <string>

namespace kronvel {

// The answer to the first --help or --version among the arguments (the program's name not
// among them); nothing when the bar is to start.
std::optional<std::string> CommandLineAnswer(std::span<char* const> arguments);

} // namespace kronvel
