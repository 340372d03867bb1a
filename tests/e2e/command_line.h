#pragma once
// On either build, the program answers --help and --version as a command-line program does: a
// few lines on its standard output and exit code 0, with no bar and nothing written beside it;
// any other argument starts the bar as no argument does.
#include "tests/e2e/bar_fixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace kronvel::e2e {

template <class Fixture> class CommandLineTest : public Fixture {
  protected:
    // `run` is the shell command that starts the program from its start directory, before
    // its arguments; `expected` is a piece of each answer.
    void ExpectAnswers(const std::string& run, const std::string& helpHas,
                       const std::string& versionHas) {
        for (const auto& [argument, has] :
             {std::pair{std::string("--help"), helpHas}, {std::string("--version"), versionHas}}) {
            SCOPED_TRACE(argument);
            int status = -1;
            const std::string answer = Shell("cd '" + this->StartDir.string() + "' && " + run +
                                                 " " + argument + " 2>/dev/null",
                                             &status);
            EXPECT_EQ(status, 0);
            EXPECT_NE(answer.find(has), std::string::npos) << answer;
            std::istringstream lines(answer);
            int count = 0;
            for (std::string line; std::getline(lines, line);)
                ++count;
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 8) << answer;
            EXPECT_TRUE(std::filesystem::is_empty(this->StartDir)) << "it wrote beside it";
        }
    }

    // With arguments that are not those two, the bar comes up and ends as ever.
    void ExpectTheBarWithOtherArguments(Program build, int closeX, int closeY) {
        for (const char* argument : {"--geometry=10x10", "-h", "kv.cfg"})
            build.Command.push_back(argument);
        const std::string bar = this->StartBar(build);
        ASSERT_FALSE(bar.empty()) << this->Bar->StandardError();
        ClickInWindow(bar, closeX, closeY);
        EXPECT_EQ(this->Bar->WaitForExit(), 0);
        EXPECT_EQ(ReadBytes(this->ConfigFile()).size(), 128u) << "the bar saved as it closed";
    }
};

} // namespace kronvel::e2e
