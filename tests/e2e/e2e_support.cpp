/*
 * Starts the program under test in a child process and observes it from outside through its exit
 * status, standard error, /proc and inotify. LinuxBuild turns a log directory into a Program, and
 * BarProcess applies its environment between fork and exec, then reaps the child as the test
 * polls. OpenboxDisplay swaps DISPLAY for its own lifetime, so it has to exist before the programs
 * meant to appear on it are started. SaveCounter and OpenWatch see what happens after their
 * construction and gather events when asked. The remaining functions read and write files and
 * build or recognise constant-level audio.
 */
#include "tests/e2e/e2e_support.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* AudioFileName = "audio.raw";

// libfaketime keeps a semaphore and a segment per process and only a normal exit removes them.
void RemoveFaketimeLeftovers(pid_t pid) {
    const std::string id = std::to_string(pid);
    // The error_code overloads keep a missing file from throwing, which matters because
    // ~BarProcess calls this and a destructor must not throw.
    std::error_code ignored;
    fs::remove("/dev/shm/sem.faketime_sem_" + id, ignored);
    fs::remove("/dev/shm/faketime_shm_" + id, ignored);
}

} // namespace

TempDir::TempDir() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string and the path is taken
    // from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "kronvel-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Program LinuxBuild(const fs::path& logDir, const std::vector<std::string>& soundServer) {
    // The sound server's settings go straight into Settings. When there are none, the disk audio
    // pair below takes their place.
    Program program{{KRONVEL_BINARY_DIR "/kronvel"}, soundServer, {}, {}};
    if (soundServer.empty())
        program.Settings = {"SDL_AUDIODRIVER=disk",
                            "SDL_DISKAUDIOFILE=" + (logDir / AudioFileName).string()};
    else
        program.Unset = {"SDL_AUDIODRIVER"};
    // The sanitizers want to be first among the libraries; libfaketime is ahead of them. File
    // times stay real: the leak check at the sanitizer build's exit reads files, and libfaketime's
    // lock around a faked stat aborts the program there.
    const char* options = getenv("ASAN_OPTIONS");
    // Options are joined by colons, so an inherited detect_leaks=0 becomes
    // detect_leaks=0:verify_asan_link_order=0 and the test run's own choices are kept.
    program.FakedClock = {std::string("LD_PRELOAD=") + KRONVEL_LIBFAKETIME,
                          "ASAN_OPTIONS=" + std::string(options ? options : "") +
                              ":verify_asan_link_order=0",
                          "NO_FAKE_STAT=1"};
    return program;
}

BarProcess::BarProcess(const fs::path& startDir, const std::string& fakeTime,
                       const std::vector<std::string>& soundServer)
    : BarProcess(LinuxBuild(startDir.parent_path(), soundServer), startDir, fakeTime) {}

// The parent returns right after the fork, so a failed start shows up later as exit code 126 (no
// such directory) or 127 (no exec). The log path is opened after the chdir, so startDir has to be
// absolute.
BarProcess::BarProcess(const Program& program, const fs::path& startDir,
                       const std::string& fakeTime)
    : logDir(startDir.parent_path()) {
    const std::string errors = (logDir / "stderr.txt").string();
    std::vector<char*> arguments;
    for (const std::string& argument : program.Command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid = fork();
    if (pid != 0)
        return;
    if (chdir(startDir.c_str()) != 0)
        _exit(126);
    const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errorFile, STDERR_FILENO);
    // Removal comes before the settings, so a variable named in both lists ends up set.
    for (const std::string& name : program.Unset)
        unsetenv(name.c_str());
    // putenv keeps the pointer it is given instead of copying, hence the strdup; exec then
    // replaces the whole memory.
    for (const std::string& setting : program.Settings)
        putenv(strdup(setting.c_str()));
    if (!fakeTime.empty()) {
        for (const std::string& setting : program.FakedClock)
            putenv(strdup(setting.c_str()));
        setenv("FAKETIME", fakeTime.c_str(), 1);
    }
    execv(arguments[0], arguments.data());
    _exit(127);
}

// Running() reaps a child that has already ended, so a stale pid is not signalled. After SIGKILL
// no exit handler runs, so the faketime files are removed here, once the process is gone.
BarProcess::~BarProcess() {
    if (Running()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        RemoveFaketimeLeftovers(pid);
    }
}

// Reaps the child the first time it is found ended. From then on Pid() is -1, which kill() takes
// as a broadcast to many processes, so take the pid while the bar still runs.
bool BarProcess::Running() {
    if (pid <= 0)
        return false;
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == 0)
        return true;
    // A signal is reported the way a shell does it: SIGTERM, 15, gives 143.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (WIFSIGNALED(status))
        RemoveFaketimeLeftovers(pid);
    pid = -1;
    return false;
}

// The second Running() decides the result, so an exit just after the time limit still counts. Once
// the child is reaped, later calls return the stored code.
int BarProcess::WaitForExit(double seconds) {
    WaitUntil(seconds, [this] { return !Running(); });
    return Running() ? -1 : exitCode;
}

fs::path BarProcess::AudioFile() const {
    return logDir / AudioFileName;
}

std::string BarProcess::StandardError() const {
    std::ifstream in(logDir / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProcessMemory MemoryOf(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    ProcessMemory memory;
    for (std::string line; std::getline(rollup, line);) {
        std::istringstream fields(line);
        std::string key;
        long kilobytes = 0;
        if (!(fields >> key >> kilobytes))
            continue; // the heading line
        if (key == "Rss:")
            memory.Resident = kilobytes;
        if (key == "Pss:")
            memory.Proportional = kilobytes;
        if (key == "Anonymous:")
            memory.Anonymous = kilobytes;
        // The first of the two lines lifts the sum from -1 to 0 before adding: 120 and then 30 kB
        // give 120, then 150.
        if (key == "Private_Clean:" || key == "Private_Dirty:")
            memory.Private = std::max(memory.Private, 0L) + kilobytes;
    }
    return memory;
}

// The kernel lists children under the thread that forked them, so the lists of all threads are
// joined. If the process is gone, the error_code makes the loop empty instead of throwing.
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code error;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        std::ifstream list(task.path() / "children");
        for (pid_t child; list >> child;)
            children.push_back(child);
    }
    return children;
}

// As tools/with-display starts it: a free display number of its own choosing, and no reset when
// the last client leaves.
OpenboxDisplay::OpenboxDisplay(const std::string& screen) {
    const char* outer = getenv("DISPLAY");
    // Copied because the setenv below may invalidate the pointer from getenv. Empty stands for
    // unset when the destructor restores it.
    outerDisplay = outer ? outer : "";
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0)
        return;
    xvfb = fork();
    if (xvfb == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const int fd = dup(numberPipe[1]); // without close-on-exec
        const std::string fdText = std::to_string(fd);
        execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-noreset", "-nolisten", "tcp",
               "-screen", "0", screen.c_str(), nullptr);
        _exit(127);
    }
    // Without this close the read below would never see the end of the pipe if Xvfb failed to
    // start. With it, the number stays empty and the display is left unmanaged.
    close(numberPipe[1]);
    std::string number;
    char c;
    while (read(numberPipe[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(numberPipe[0]);
    if (number.empty())
        return;
    // Set before the second fork, so that openbox inherits the new display.
    setenv("DISPLAY", (":" + number).c_str(), 1);

    // openbox names itself the window manager before it takes new windows in; a window mapped
    // in between is lost. It runs the startup command once it does.
    const fs::path running = home.Path() / "running";
    const std::string tellRunning = "touch " + running.string();
    openbox = fork();
    if (openbox == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home.Path() / "cache").c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", "--startup", tellRunning.c_str(), nullptr);
        _exit(127);
    }
    managed = WaitUntil(Patience, [&] { return fs::exists(running); });
}

OpenboxDisplay::~OpenboxDisplay() {
    // The window manager goes before its server. Both are reaped before the member home is
    // destroyed, so openbox no longer uses the directory when it is removed.
    for (const pid_t pid : {openbox, xvfb}) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    if (outerDisplay.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", outerDisplay.c_str(), 1);
}

// The directory is watched, not the file: the file need not exist yet, and a rename into place
// would leave a watch on the old inode. IN_NONBLOCK lets Count() stop when the queue is empty.
SaveCounter::SaveCounter(const fs::path& directory, const std::string& name) : name(name) {
    watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, directory.c_str(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
}

SaveCounter::~SaveCounter() {
    close(watch);
}

// Returns the total since construction. The written flag outlives a call because a write and its
// close may arrive in different reads. Two writes and a close count 1, an open and close without
// writing counts 0.
int SaveCounter::Count() {
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    while ((length = read(watch, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && name == event->name) {
                // Loading opens the file for writing too, but writes nothing.
                if (event->mask & IN_MODIFY)
                    written = true;
                if ((event->mask & IN_MOVED_TO) || ((event->mask & IN_CLOSE_WRITE) && written))
                    ++count;
                if (event->mask & IN_CLOSE_WRITE)
                    written = false;
            }
            // Events vary in length: len covers the name with its padding, and is 0 for an event
            // without a name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return count;
}

OpenWatch::OpenWatch(const fs::path& directory, const std::string& name) : name(name) {
    watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, directory.c_str(), IN_OPEN | IN_CLOSE_WRITE);
}

OpenWatch::~OpenWatch() {
    close(watch);
}

// Inotify events carry no time, and identical unread neighbours are merged into one, so the times
// and the number of opens are only as fine as the caller's polling. Closes is brought up to date
// here too.
std::vector<std::chrono::steady_clock::time_point> OpenWatch::NewOpens() {
    std::vector<std::chrono::steady_clock::time_point> opens;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && name == event->name) {
                if (event->mask & IN_OPEN)
                    opens.push_back(std::chrono::steady_clock::now());
                if (event->mask & IN_CLOSE_WRITE)
                    ++Closes;
            }
            at += sizeof(inotify_event) + event->len;
        }
    }
    return opens;
}

// A file that cannot be opened gives an empty vector, so callers check the size.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WriteLevelWave(const fs::path& file, int16_t level, double seconds) {
    const uint32_t rate = 22050, samples = uint32_t(rate * seconds), dataSize = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first on any host: 22050 (0x5622) in 4 bytes comes out as 22 56 00 00.
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.put(char(value >> (8 * i)));
    };
    out << "RIFF";
    // 36 is the header after this field. Half a second is 11025 samples, 22050 bytes of data, so
    // 22086 is written.
    put(36 + dataSize, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    // Bytes per second, 44100, followed by bytes per frame and bits per sample.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataSize, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(uint16_t(level), 2);
}

// Counts matches under both readings in one pass; they need not be consecutive. The tolerances are
// nearly equal, as 0.01 of full scale is about 328. Silence matches a level within 300 of zero, so
// test levels have to be louder.
bool Holds(const std::vector<uint8_t>& audio, int16_t level) {
    int asShort = 0, asFloat = 0;
    for (std::size_t at = 0; at + 4 <= audio.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &audio[at], 2);
        asShort += std::abs(sample - level) < 300;
        if (at % 4 == 0) {
            float value;
            std::memcpy(&value, &audio[at], 4);
            asFloat += std::abs(value - level / 32768.0f) < 0.01f;
        }
    }
    return asShort > 2205 || asFloat > 2205;
}

} // namespace kronvel::e2e
