/*
 * Runs a Python file server as a child process and steers it through flag files beside the mount.
 * The constructor forks the server and waits for the mount to appear. Stalling creates a flag file
 * and answering removes both, so neither has to go through the folder that hangs. The destructor
 * answers first, then unmounts and reaps the child.
 */
#include "tests/e2e/stalling_folder.h"

#include "tests/e2e/e2e_support.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

// A mount point shows another device than the directory it stands in once mounted.
bool MountedAt(const fs::path& mount) {
    struct stat inner {
    }, outer{};
    return stat(mount.c_str(), &inner) == 0 && stat(mount.parent_path().c_str(), &outer) == 0 &&
           inner.st_dev != outer.st_dev;
}

} // namespace

StallingFolder::StallingFolder(const fs::path& source, const fs::path& mount)
    : mount(mount), flag(mount.parent_path() / (mount.filename().string() + ".stalls")) {
    fs::create_directories(source);
    fs::create_directories(mount);
    const std::string log = mount.parent_path() / (mount.filename().string() + ".log");
    server = fork();
    if (server == 0) {
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execl("/usr/bin/python3", "python3", KRONVEL_STALLING_FOLDER, source.c_str(), mount.c_str(),
              flag.c_str(), nullptr);
        // Reached only when the exec failed; _exit keeps the forked copy of the test from running
        // the parent's exit handlers.
        _exit(127);
    }
    mounted = server > 0 && WaitUntil(Patience, [&] { return MountedAt(mount); });
}

StallingFolder::~StallingFolder() {
    Answer();
    // Lazy, so the mount goes even while something holds it; Unmount leaves out -z in order to
    // fail then.
    Shell("fusermount3 -u -z '" + mount.string() + "' 2>/dev/null");
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

void StallingFolder::Stall() {
    std::ofstream{flag};
}

void StallingFolder::StallOpens() {
    std::ofstream{flag.string() + ".opens"};
}

void StallingFolder::Answer() {
    std::error_code ignored;
    fs::remove(flag, ignored);
    fs::remove(flag.string() + ".opens", ignored);
}

bool StallingFolder::Unmount() {
    int status = 0;
    Shell("fusermount3 -u '" + mount.string() + "' 2>&1", &status);
    return status == 0;
}

} // namespace kronvel::e2e
