#pragma once
// Internal: an errand's process on Windows, another run of the program's own file, which answers
// before the program proper begins. Once its answer is written it tells a window of the
// program's so by a posted message; its end is seen on its handle.
#include "platform/native.h"
#include "platform/win32/system/windows_api.h"

#include <memory>
#include <string>

namespace kronvel {

// What the run posts to the window it was started for, with its number in WParam, once its
// answer waits in the pipe.
inline constexpr UINT ErrandAnswered = WM_APP + 0x20;

class ErrandRun {
  public:
    using Deadline = native::ErrandProcess::Deadline;
    using Outcome = native::ErrandProcess::Outcome;

    // The run, asked `question`, to tell `window` under `number`; none when it cannot be
    // started.
    static std::unique_ptr<ErrandRun> Start(const std::string& question, ::HWND window,
                                            WPARAM number);
    ~ErrandRun();
    ErrandRun(const ErrandRun&) = delete;
    ErrandRun& operator=(const ErrandRun&) = delete;

    Outcome AwaitAnswer(Deadline deadline, std::string& answer);
    bool AwaitEnd(Deadline deadline);

  private:
    ErrandRun(HANDLE process, HANDLE answers) : process(process), answers(answers) {}
    // Takes what the pipe holds, without waiting.
    void Receive();

    HANDLE process;
    HANDLE answers;
    std::string received;
};

} // namespace kronvel
