#pragma once
// Internal: the player's one wave device, which it commands through the multimedia system as
// the bar asks. Its notices go to the player's own window.
#include "platform/win32/wave_player/protocol.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <string>

namespace kronvel::player {

// A request as it came, with its texts.
struct Command {
    Request Head{};
    std::array<std::wstring, 4> Texts;
};

class WaveDevice {
  public:
    explicit WaveDevice(HWND notices) : notices(notices) {}

    // The command's result, as the multimedia system gives it.
    uint32_t Run(const Command& command);
    // Closes the device if it is open; its notices are posted before this returns.
    void Close();

  private:
    uint32_t Open(const Command& command);
    uint32_t Play(const Command& command);
    DWORD_PTR Status(DWORD item) const;

    HWND notices;
    MCIDEVICEID id = 0;
};

} // namespace kronvel::player
