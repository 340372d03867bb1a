#pragma once
// Internal: one run of the wave player program (platform/win32/wave_player), which holds one wave
// device of the multimedia system in a process of its own. The bar writes the device's commands
// to it; the program posts its answers and the system's notices to the window it was started for.
#include "platform/win32/system/windows_api.h"
#include "platform/win32/wave_player/protocol.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kronvel {

// A command as the program takes it, with its texts.
struct SystemCommand {
    player::Request Request{};
    std::array<std::wstring, 4> Texts;
};

class PlayerProcess {
  public:
    // The program, beside the bar's own, started for the device of that number, its replies
    // posted to `replies`; none when it cannot be started.
    static std::unique_ptr<PlayerProcess> Start(::HWND replies, uint16_t device);
    ~PlayerProcess(); // lets go of the program, which goes on to its end
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // Sends the command without waiting: the program reads each in turn. False once it has gone.
    bool Send(const SystemCommand& command);
    // Closes the program's input, on which it closes its device and ends.
    void EndInput();
    bool Running() const;
    void Kill();

  private:
    PlayerProcess(HANDLE process, HANDLE input) : process(process), input(input) {}

    HANDLE process;
    HANDLE input; // our end of its standard input
};

} // namespace kronvel
