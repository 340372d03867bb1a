// kronvel.exe and kronvel-launch.exe answer --help and --version on the standard output that
// starts them, desktop programs as they are.
#include "tests/e2e/command_line.h"
#include "tests/e2e/win32/windows_bar.h"

namespace kronvel::e2e {
namespace {

using WindowsCommandLine = CommandLineTest<WindowsBarTest>;

// The build's own command for one of its programs, its settings first.
std::string Command(const std::string& program) {
    const Program build = WindowsBuild();
    std::string command;
    for (const std::string& setting : build.Settings)
        command += setting + " ";
    const std::filesystem::path exe = build.Command.back();
    return command + build.Command.front() + " " + (exe.parent_path() / program).string();
}

TEST_F(WindowsCommandLine, HelpAndVersionAreAnsweredWithoutABar) {
    ExpectAnswers(Command("kronvel.exe"), "Usage: kronvel [--help | --version]", "Kronvel v1.15");
}

TEST_F(WindowsCommandLine, TheLaunchersHelpAndVersionAreAnsweredWithoutABar) {
    ExpectAnswers(Command("kronvel-launch.exe"), "Usage: kronvel-launch [--help | --version]",
                  "Kronvel v1.15");
}

TEST_F(WindowsCommandLine, OtherArgumentsStartTheBar) {
    ExpectTheBarWithOtherArguments(WindowsBuild(), CloseX, ButtonY);
}

} // namespace
} // namespace kronvel::e2e
