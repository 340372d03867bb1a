/*
 * Looks through the arguments in order for --help or --version and returns the text to print, or
 * nothing when the bar should start.
 */
#include "ui/command_line.h"

#include "ui/bar_window.h"

#include <string_view>

namespace kronvel {

namespace {

constexpr std::string_view Help =
    "Usage: kronvel [--help | --version]\n"
    "Shows the desk bar: the weekday, the date, the time and two memory figures, with a chime\n"
    "on the hour or every N minutes. Its settings and its place are kept in kv.cfg in the\n"
    "directory it is started in; its C button opens Setup. Other arguments are ignored.\n"
    "  --help     show this and end\n"
    "  --version  show the version and end\n";

} // namespace

std::optional<std::string> CommandLineAnswer(std::span<char* const> arguments) {
    for (const char* argument : arguments) {
        const std::string_view given(argument ? argument : "");
        // The first match wins, so "--version --help" gives the version; the match is exact, so
        // "--Help" is passed over.
        if (given == "--help")
            return std::string(Help);
        if (given == "--version")
            return std::string(BarTitle) + "\n";
    }
    return std::nullopt;
}

} // namespace kronvel
