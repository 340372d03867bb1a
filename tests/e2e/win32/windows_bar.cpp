#include "tests/e2e/win32/windows_bar.h"

#include <algorithm>
#include <map>
#include <memory>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

const std::string WineRun = KRONVEL_SOURCE_DIR "/tools/wine-run";
const std::string WindowsProgram = KRONVEL_WINDOWS_BUILD_DIR "/kronvel.exe";

// Made empty in a directory of its own, removed with it at the end. Wine reads the desktop's
// dots per inch when the prefix's server starts: it starts again after they are set.
class WinePrefix {
  public:
    explicit WinePrefix(int dotsPerInch) {
        int status = -1;
        Shell(Run("--server"), &status);
        if (status == 0 && dotsPerInch != 96) {
            Shell(Run("reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " +
                      std::to_string(dotsPerInch) + " /f >/dev/null"),
                  &status);
            Shell(Run("--end"));
            if (status == 0)
                Shell(Run("--server"), &status);
        }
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

const WinePrefix& TestPrefix(int dotsPerInch) {
    static std::map<int, std::unique_ptr<WinePrefix>> prefixes;
    auto& prefix = prefixes[dotsPerInch];
    if (!prefix)
        prefix = std::make_unique<WinePrefix>(dotsPerInch);
    return *prefix;
}

} // namespace

Program WindowsBuild(const std::vector<std::string>& soundServer, int dotsPerInch) {
    Program program{{WineRun, WindowsProgram}, soundServer, {}, {}};
    program.Settings.push_back("KRONVEL_WINEPREFIX=" + TestPrefix(dotsPerInch).Path().string());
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
    ASSERT_TRUE(TestPrefix(DotsPerInch()).Made()) << "no Wine prefix";
}

} // namespace kronvel::e2e
