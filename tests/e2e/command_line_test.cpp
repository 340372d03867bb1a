// build/kronvel and the launcher of the source tree answer --help and --version.
#include "tests/e2e/command_line.h"

namespace kronvel::e2e {
namespace {

using CommandLine = CommandLineTest<BarTest>;

// Without a display, which the answers do not need.
const std::string Program = "env -u DISPLAY " KRONVEL_BINARY_DIR "/kronvel";
const std::string Launcher = "KRONVEL_PROGRAM=" KRONVEL_BINARY_DIR "/kronvel " KRONVEL_SOURCE_DIR
                             "/packaging/kronvel-launch";

TEST_F(CommandLine, HelpAndVersionAreAnsweredWithoutABar) {
    ExpectAnswers(Program, "Usage: kronvel [--help | --version]", "Kronvel v1.15");
}

TEST_F(CommandLine, TheLaunchersHelpAndVersionAreAnsweredWithoutABar) {
    ExpectAnswers("env -u DISPLAY HOME='" + Dir.Path().string() + "' " + Launcher,
                  "Usage: kronvel-launch [--help | --version]", "Kronvel v1.15");
    EXPECT_FALSE(std::filesystem::exists(Dir.Path() / ".local")) << "it made the bar's directory";
}

TEST_F(CommandLine, OtherArgumentsStartTheBar) {
    ExpectTheBarWithOtherArguments(LinuxBuild(Dir.Path()), CloseX, ButtonY);
}

} // namespace
} // namespace kronvel::e2e
