#pragma once
// The Windows build's program, kronvel.exe, started under Wine as a user there starts it and
// driven from here as the X11 build is: its windows are X windows of the test's display.
#include "tests/e2e/bar_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kronvel::e2e {

// kronvel.exe through tools/wine-run, in the Wine prefix of this test program: made at the first
// start of any test (about ten seconds), its server running from then on without a faked clock,
// and ended with the program. `soundServer`, when given, holds the settings that lead a client to
// a sound server (SoundServer::ClientEnvironment), where Wine then plays. Another `dotsPerInch`
// than 96 gives a prefix of its own, whose desktop has those dots per inch (LogPixels).
Program WindowsBuild(const std::vector<std::string>& soundServer = {}, int dotsPerInch = 96);

// The path as the Windows build names it under Wine: the Unix root is drive Z.
std::string WindowsPath(const std::filesystem::path& path);

class WindowsBarTest : public BarTest {
  protected:
    void SetUp() override;
    // The dots per inch of the Wine desktop that StartBar starts the bar on.
    virtual int DotsPerInch() const { return 96; }
    Program BarBuild(const std::vector<std::string>& soundServer) const override {
        return WindowsBuild(soundServer, DotsPerInch());
    }
};

} // namespace kronvel::e2e
