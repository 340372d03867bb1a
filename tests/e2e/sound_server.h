#pragma once
// A PulseAudio server of the test's own, as a user's desktop has one: one null sink, reached
// through a runtime directory of its own, ended with the object.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kronvel::e2e {

class SoundServer {
  public:
    explicit SoundServer(const std::filesystem::path& directory);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // False when the server did not come up; its log says why.
    bool Ready() const { return ready; }
    std::string Log() const;
    // The NAME=VALUE settings that lead a client here; with them it writes nothing of its own.
    std::vector<std::string> ClientEnvironment() const;
    // The streams that play into the sink now, one a line.
    std::string SinkInputs() const;

  private:
    friend class SinkRecording;
    std::filesystem::path directory;
    pid_t pid = -1;
    bool ready = false;
};

// What the server's sink plays, taken from its monitor into `file` as 16-bit mono samples at
// 22050 frames a second, from the recorder's start until the object goes.
class SinkRecording {
  public:
    SinkRecording(const SoundServer& server, const std::filesystem::path& file);
    ~SinkRecording();
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

  private:
    pid_t pid = -1;
};

} // namespace kronvel::e2e
