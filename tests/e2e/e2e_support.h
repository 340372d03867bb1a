#pragma once
// The real program as a user starts it: its own process in a fresh directory, found and driven
// on the test's display as the user at an X display does.
#include "tests/support/shell.h"
#include "tests/support/x_user.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kronvel::e2e {

using namespace kronvel::test;

// A fresh directory, removed with everything in it at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

// A build of the program as a test starts it: the command that runs it, the NAME=VALUE settings
// it gets beside the test's environment, the variables of that environment it does not get, and
// the settings it gets beside FAKETIME when libfaketime moves its clock.
struct Program {
    std::vector<std::string> Command;
    std::vector<std::string> Settings;
    std::vector<std::string> Unset;
    std::vector<std::string> FakedClock;
};

// build/kronvel, with SDL's disk audio writing into `logDir`. `soundServer`, when given, holds
// the NAME=VALUE settings that lead a client to a sound server (SoundServer::ClientEnvironment):
// the bar then plays there, as on a desktop, without SDL's disk audio.
Program LinuxBuild(const std::filesystem::path& logDir,
                   const std::vector<std::string>& soundServer = {});

// A build of the program started in `startDir`, its standard error and any other output kept in
// the directory above. `fakeTime`, when given, is a libfaketime time setting (FAKETIME) for the
// whole process.
class BarProcess {
  public:
    // build/kronvel, as LinuxBuild makes it.
    BarProcess(const std::filesystem::path& startDir, const std::string& fakeTime = "",
               const std::vector<std::string>& soundServer = {});
    BarProcess(const Program& program, const std::filesystem::path& startDir,
               const std::string& fakeTime = "");
    ~BarProcess(); // a program still running is killed
    BarProcess(const BarProcess&) = delete;
    BarProcess& operator=(const BarProcess&) = delete;

    // The exit code; -1 when the program does not end within the bound.
    int WaitForExit(double seconds = Patience);
    bool Running();
    pid_t Pid() const { return pid; }
    std::string StandardError() const;
    // What build/kronvel played through SDL's disk audio.
    std::filesystem::path AudioFile() const;

  private:
    std::filesystem::path logDir;
    pid_t pid = -1;
    int exitCode = -1;
};

// A process's memory, in kB, from /proc/PID/smaps_rollup; -1 where it cannot be read.
// Private_Clean and Private_Dirty count pages of files too, whose state other processes move: in
// the suite the bar's private dirty memory once stood a megabyte higher for an hour, its resident
// memory the same. Its anonymous memory (heap, stacks, its copies of data it wrote) moves only
// with what the process itself does.
struct ProcessMemory {
    long Resident = -1;     // Rss
    long Private = -1;      // Private_Clean + Private_Dirty
    long Anonymous = -1;    // Anonymous
    long Proportional = -1; // Pss
};
ProcessMemory MemoryOf(pid_t pid);
// The processes that `pid` has started and not yet reaped.
std::vector<pid_t> ChildrenOf(pid_t pid);

// A display of its own, an Xvfb that openbox manages, for as long as the object lives; DISPLAY
// names it meanwhile, for the programs the test starts. Its screen is `screen` (Xvfb's
// WIDTHxHEIGHTxDEPTH).
class OpenboxDisplay {
  public:
    explicit OpenboxDisplay(const std::string& screen = "1280x1024x24");
    ~OpenboxDisplay();
    OpenboxDisplay(const OpenboxDisplay&) = delete;
    OpenboxDisplay& operator=(const OpenboxDisplay&) = delete;
    // Whether openbox manages the display.
    bool Managed() const { return managed; }

  private:
    TempDir home; // openbox's configuration and cache: its own defaults, nothing of the user's
    std::string outerDisplay;
    pid_t xvfb = -1;
    pid_t openbox = -1;
    bool managed = false;
};

// Counts the saves of one file: each time it is written and closed, or renamed into place.
class SaveCounter {
  public:
    SaveCounter(const std::filesystem::path& directory, const std::string& name);
    ~SaveCounter();
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;
    int Count();

  private:
    int watch = -1;
    std::string name;
    int count = 0;
    bool written = false;
};

// The moments one file is opened and closed after writing, as they happen.
class OpenWatch {
  public:
    OpenWatch(const std::filesystem::path& directory, const std::string& name);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Reads what happened since the last call: the opens, each at the moment of reading.
    std::vector<std::chrono::steady_clock::time_point> NewOpens();
    int Closes = 0;

  private:
    int watch = -1;
    std::string name;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
// A wave of one constant level, 16-bit mono at 22050 frames a second: what comes out of a device
// or a sound server shows which file played, whatever sample format it chose.
void WriteLevelWave(const std::filesystem::path& file, int16_t level, double seconds = 0.5);
// At least a tenth of a second of the level at 22050 frames a second, read as 16-bit or as
// float samples.
bool Holds(const std::vector<uint8_t>& audio, int16_t level);

} // namespace kronvel::e2e
