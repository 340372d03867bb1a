#pragma once
// Errands: the calls into a folder that may not answer (a share that sleeps, a server that has
// gone, a stick pulled out), made by a process of the program's own, so that a stall holds that
// process and never the program's thread. The program sends an errand and waits for its answer
// two hundredths of a second at most; a later answer comes as a message to a window. All of it
// happens on the user-interface thread: what comes later comes through its message loop.
//
// One errand is out at a time. One that was given up while its process still waits on its
// folder holds the next one back until that process has ended, so that a folder that hangs
// holds one call at most; the next waits its turn, within its own deadline. A process still out
// when the program ends is ended with it.
#include "platform/directory.h"
#include "platform/handles.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kronvel {

// One call of the platform's as an errand makes it.
struct ErrandCall {
    enum Kind : uint8_t { ChangeDirectory, FindFirstEntry, FindNextEntry, FittingPath };

    ErrandCall() = default;
    ErrandCall(Kind call, std::string text = {}, uint32_t number = 0)
        : Call(call), Text(std::move(text)), Number(number) {}

    Kind Call = ChangeDirectory;
    std::string Text;    // the directory, the pattern or the path
    uint32_t Number = 0; // the attribute mask, or the bytes that the path must fit in
    // Once the call is made: what it gave, FittingPath's path in Answer.
    int Result = 0;
    std::string Answer;
};

// Calls made in order in the program's current directory. The listing calls step `Listing`;
// `Current` comes back as the directory that the calls left current, for a caller that makes it
// the program's (TakeCurrentDirectory).
struct Errand {
    std::vector<ErrandCall> Calls;
    ListingRecord Listing;
    std::string Current;
};

enum class ErrandState {
    Answered, // the calls were made: the errand holds what they gave
    Waiting,  // the answer is still to come
    GivenUp,  // no answer by the deadline, or another errand holds the way and no message can come
    Failed,   // no process could make the calls
};

using ErrandClock = std::chrono::steady_clock;
// The longest that the program's thread waits for an errand's answer.
inline constexpr std::chrono::milliseconds ErrandWait{20};
// How long File Open waits for a folder's answer before it takes it for one that does not
// answer: enough for an errand's process to start and end on a slow machine. While such a folder
// holds its errand, File Open's later questions are given up at once.
inline constexpr std::chrono::seconds FolderWait{1};

// Sends the errand and waits for its answer for `wait` at most. Without a window, that is all:
// an answer not had by then is given up. With one, an errand still Waiting goes on until
// `deadline`; then `message` goes to `window`, its number (in `number`) in WParam, once it has
// answered or been given up, and TakeErrand takes what it came to.
ErrandState SendErrand(Errand& errand, ErrandClock::time_point deadline,
                       std::chrono::milliseconds wait = ErrandWait, HWND window = 0,
                       uint16_t message = 0, uint16_t* number = nullptr);
// What the errand of that number came to, once its message has come; Answered fills `errand`
// with the errand as it was sent and what its calls gave.
ErrandState TakeErrand(uint16_t number, Errand& errand);
// The errand of that number is not wanted any more: no message comes for it.
void DropErrand(uint16_t number);

} // namespace kronvel
