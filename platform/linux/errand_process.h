#pragma once
// Internal: an errand's process on Linux, a fork of the program that keeps none of its files,
// and the two descriptors that tell of it: the pipe its answer comes through, and its end.
#include "platform/native.h"

#include <memory>
#include <string>
#include <sys/types.h>

namespace kronvel {

class ForkedErrand {
  public:
    using Deadline = native::ErrandProcess::Deadline;
    using Outcome = native::ErrandProcess::Outcome;

    // The fork, asked `question`; none when it cannot be made.
    static std::unique_ptr<ForkedErrand> Start(const std::string& question);
    ~ForkedErrand();
    ForkedErrand(const ForkedErrand&) = delete;
    ForkedErrand& operator=(const ForkedErrand&) = delete;

    Outcome AwaitAnswer(Deadline deadline, std::string& answer);
    bool AwaitEnd(Deadline deadline);
    // Takes what the pipe holds, without waiting; false once it has closed.
    bool Receive();

    // Readable while the answer comes, and at its close; -1 once it has closed.
    int AnswerPipe() const { return closed ? -1 : answers; }
    // Readable once the process has ended; -1 where the system cannot tell, and then the
    // pipe's close is its end.
    int EndOfProcess() const { return ended; }

  private:
    ForkedErrand(pid_t process, int answers, int ended)
        : process(process), answers(answers), ended(ended) {}

    pid_t process;
    int answers;
    int ended;
    std::string received;
    bool closed = false;
    bool reaped = false;
};

} // namespace kronvel
