#pragma once
// Internal: one run of the wave player program (platform/x11/wave_player), which reads, decodes and
// plays a sound in a process of its own. The bar keeps neither the sound library nor a thread
// for it: the program's end comes to the message loop. It waits on the program for no more than
// a few hundredths of a second at a time, whatever the file and wherever it lies. Used from the
// user-interface thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kronvel {

class PlayerProcess {
  public:
    using EndHandler = std::function<void(bool complete)>;

    // The program started on a wave file (an absolute name), or on the system beep's tone,
    // once it has the sound ready or has not answered in time; none when it has told that it
    // cannot have it, with the multimedia error in `error`.
    static std::unique_ptr<PlayerProcess> ForWave(const std::string& file, uint32_t& error);
    static std::unique_ptr<PlayerProcess> ForTone(uint32_t& error);
    ~PlayerProcess(); // stops
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // Starts the sound; a player plays once. 0, or the multimedia error when the file cannot
    // be played or no output device opens, as far as the program tells in time; a failure of
    // a wave's that it tells later ends it and sounds the beep, as does a file that has not
    // answered within five seconds. Once the program has ended by itself, `onEnd` runs from the
    // message loop: complete when the whole sound was played, not when the program died or
    // failed first.
    uint32_t Play(EndHandler onEnd);
    bool Played() const { return played; }
    // Ends the sound at once: a program that plays keeps its device, silent, until the next
    // sound has begun, and ends then by itself; any other is ended. True when the sound was
    // under way and had not ended; `onEnd` then never runs.
    bool Stop();

  private:
    PlayerProcess(pid_t process, int socket);
    static std::unique_ptr<PlayerProcess> Start(std::vector<std::string> arguments,
                                                uint32_t& error);
    // The next report, or 0 once the program has ended, or NoAnswer by `deadline`.
    int NextReport(std::chrono::steady_clock::time_point deadline);
    static void OnReadable(int socket, void* self);
    static void GiveUp(void* self);
    void TakeReport(char report);
    void Reap();
    void TakeReports();
    // The program told that it plays: the players whose sound is over may go.
    void Began();
    void Part();

    pid_t process;       // -1 once it has ended, been ended or parted
    int socket;          // -1 then too
    bool ofFile = false; // a wave file's, whose failure is the beep's, not the beep's own tone
    bool ready = false;  // the program told that it has the sound
    bool played = false;
    bool playing = false;
    bool sounding = false; // the program told that it plays: it has an output device
    bool ended = false;    // the program told that the whole sound was played
    EndHandler onEnd;
};

// The player programs started that have not been seen to end, parting ones too.
int RunningWavePlayers();
// Where the program is, for a process other than the bar, whose program is looked for beside
// it first, then where the install puts it.
void UseWavePlayerProgram(const std::string& program);
// How long the bar waits on the program for one answer, for a process that tests what the
// program answers rather than how soon, on a build that is slow to start it.
void UseLongestWait(std::chrono::milliseconds wait);

} // namespace kronvel
