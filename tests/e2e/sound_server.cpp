/*
 * Runs a PulseAudio server and a recorder as child processes and questions the server through
 * pactl. Both children are forked by Start and ended by End from the destructors, and they share
 * the settings that ClientEnvironment derives from the one directory. A recording needs a server
 * that is ready and still running.
 */
#include "tests/e2e/sound_server.h"

#include "tests/e2e/e2e_support.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* SINK = "kronvel";

// The server or one of its clients, with the settings given, its output and its messages in the
// files given.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
            const fs::path& output, const fs::path& messages) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // putenv keeps the pointer it is given, so each setting needs a copy that lasts until the
    // exec.
    for (const std::string& setting : settings)
        putenv(strdup(setting.c_str()));
    dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    dup2(open(messages.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644), STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(strdup(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when the exec fails; _exit keeps the child from running the test program's exit
    // handlers or flushing its buffers twice.
    _exit(127);
}

void End(pid_t pid) {
    // A failed fork leaves -1, and kill with -1 would signal every process the user may signal.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

std::string Client(const SoundServer& server, const std::string& command, int* status = nullptr) {
    std::string prefix = "env";
    for (const std::string& setting : server.ClientEnvironment())
        prefix += " '" + setting + "'";
    return Shell(prefix + " " + command + " 2>/dev/null", status);
}

} // namespace

SoundServer::SoundServer(const fs::path& directory) : directory(directory) {
    fs::create_directories(directory / "runtime");
    fs::permissions(directory / "runtime", fs::perms::owner_all);
    // The server gets the same runtime directory and cookie as its clients, but not the address,
    // which is for connecting.
    std::vector<std::string> settings = ClientEnvironment();
    std::erase_if(settings,
                  [](const std::string& setting) { return setting.starts_with("PULSE_SERVER="); });
    // Staying in the foreground keeps pid that of the server itself, -n leaves out the default
    // modules, and the idle time of -1 keeps it up without clients.
    pid = Start({"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                 std::string("--load=module-null-sink sink_name=") + SINK,
                 "--load=module-native-protocol-unix"},
                settings, directory / "server.log", directory / "server.log");
    // The fork returns before the socket exists, so a client is tried until one gets an answer.
    ready = WaitUntil(Patience, [this] {
        int status = -1;
        Client(*this, "pactl info", &status);
        return status == 0;
    });
}

SoundServer::~SoundServer() {
    End(pid);
}

std::string SoundServer::Log() const {
    std::ifstream in(directory / "server.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SoundServer::ClientEnvironment() const {
    return {"XDG_RUNTIME_DIR=" + (directory / "runtime").string(),
            "PULSE_SERVER=unix:" + (directory / "runtime" / "pulse" / "native").string(),
            "PULSE_COOKIE=" + (directory / "config" / "pulse" / "cookie").string()};
}

std::string SoundServer::SinkInputs() const {
    return Client(*this, "pactl list short sink-inputs");
}

SinkRecording::SinkRecording(const SoundServer& server, const fs::path& file) {
    pid = Start({"parec", "--raw", "--format=s16le", "--channels=1", "--rate=22050",
                 "--latency-msec=20", std::string("--device=") + SINK + ".monitor"},
                server.ClientEnvironment(), file, server.directory / "recorder.log");
}

SinkRecording::~SinkRecording() {
    // Waits for the recorder to end, so the file no longer grows afterwards.
    End(pid);
}

} // namespace kronvel::e2e
