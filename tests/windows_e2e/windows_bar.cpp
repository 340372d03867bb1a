#include "tests/windows_e2e/windows_bar.h"

#include <algorithm>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

const std::string WineRun = KRONVEL_SOURCE_DIR "/tools/wine-run";
const std::string WindowsProgram = KRONVEL_WINDOWS_BUILD_DIR "/kronvel.exe";

// Made empty in a directory of its own, removed with it at the end.
class WinePrefix {
  public:
    WinePrefix() {
        int status = -1;
        Shell(Run("--server"), &status);
        made = status == 0;
    }
    ~WinePrefix() { Shell(Run("--end")); }
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;
    const fs::path& Path() const { return path; }
    bool Made() const { return made; }

  private:
    std::string Run(const std::string& option) const {
        return "KRONVEL_WINEPREFIX=" + path.string() + " " + WineRun + " " + option;
    }

    TempDir dir;
    fs::path path = dir.Path() / "prefix";
    bool made = false;
};

const WinePrefix& TestPrefix() {
    static const WinePrefix prefix;
    return prefix;
}

} // namespace

Program WindowsBuild(const std::vector<std::string>& soundServer) {
    Program program{{WineRun, WindowsProgram}, soundServer, {}, {}};
    program.Settings.push_back("KRONVEL_WINEPREFIX=" + TestPrefix().Path().string());
    // Preloaded on Wine, libfaketime fakes the clock that the program reads; the monotonic clock,
    // which Wine's timers and its sound keep, file times and the prefix's server stay real.
    program.FakedClock = {std::string("LD_PRELOAD=") + KRONVEL_LIBFAKETIME, "DONT_FAKE_MONOTONIC=1",
                          "NO_FAKE_STAT=1", "FAKETIME_SKIP_CMDS=wineserver64"};
    return program;
}

std::string WindowsPath(const fs::path& path) {
    std::string text = "Z:" + path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

void WindowsBarTest::SetUp() {
    ASSERT_TRUE(fs::exists(WindowsProgram)) << WindowsProgram << ": build the Windows tree first";
    ASSERT_TRUE(TestPrefix().Made()) << "no Wine prefix";
}

} // namespace kronvel::e2e
