#pragma once
// Internal: how the bar and its wave player program talk. The bar starts the program for each
// wave device it opens, as `kronvel-wave-player.exe WINDOW DEVICE`: the handle of the bar's
// window that takes the program's replies, and the device's number as the bar knows it. The
// program reads the device's commands on its standard input, and ends, closing the device, once
// its input ends. Both sides are built by one compiler, so a command is its structure's bytes.
#include <cstdint>

namespace kronvel::player {

inline constexpr const wchar_t* ProgramName = L"kronvel-wave-player.exe";

// A command of the multimedia system for the device, followed by its texts in UTF-16, one after
// another, each of the length given here.
struct Request {
    uint32_t Command;   // MCI_OPEN, MCI_SET, MCI_PLAY, MCI_STOP or MCI_CLOSE
    uint32_t Flags;     // as the bar gave them; with MCI_NOTIFY the notice comes as a reply
    uint32_t HasBlock;  // 0: the command goes without a parameter block
    uint32_t Values[2]; // set: the time format, the audio; play: from, to
    // An open's texts: the bar's current directory, which the element's name is found in, the
    // device type, the element, the alias. NoText where the bar's block names none.
    uint32_t Lengths[4];
};
inline constexpr uint32_t NoText = 0xFFFFFFFF;
inline constexpr uint32_t LongestText = 32767; // the longest path the system takes

// A reply is a message posted to the bar's window: the value in its WPARAM, and in its LPARAM
// the device's number (low word) and the reply's kind (high word).
inline constexpr uint32_t ReplyMessage = 0x8000 + 0x4B; // among the messages of the window's own
enum class ReplyKind : uint16_t {
    Answer = 1, // the result of the command read last; every command gets one, in order
    Notice = 2, // the multimedia system notified the device: MCI_NOTIFY_SUCCESSFUL ...
};

} // namespace kronvel::player
