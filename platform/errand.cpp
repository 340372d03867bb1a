#include "platform/errand.h"

#include "platform/errand_answer.h"
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/path_form.h"

#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace kronvel {

namespace {

// The texts of a question or an answer, each with its length in front.
class Writer {
  public:
    void Put(std::string_view field) {
        text.append(std::to_string(field.size())).append(":").append(field);
    }
    void Put(int64_t number) { Put(std::to_string(number)); }
    std::string text;
};

class Reader {
  public:
    explicit Reader(std::string_view text) : rest(text) {}
    bool Get(std::string& field) {
        const std::size_t colon = rest.find(':');
        std::size_t size = 0;
        if (colon == std::string_view::npos ||
            std::from_chars(rest.data(), rest.data() + colon, size).ptr != rest.data() + colon ||
            rest.size() - colon - 1 < size)
            return false;
        field = rest.substr(colon + 1, size);
        rest.remove_prefix(colon + 1 + size);
        return true;
    }
    template <typename Number> bool Get(Number& number) {
        std::string field;
        int64_t value = 0;
        if (!Get(field) ||
            std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc())
            return false;
        number = Number(value);
        return true;
    }

  private:
    std::string_view rest;
};

void PutListing(Writer& out, const ListingRecord& record) {
    out.Put(record.Name);
    out.Put(record.state.Directory);
    out.Put(record.state.Pattern);
    out.Put(record.state.Attributes);
    out.Put(record.state.Read);
}

bool GetListing(Reader& in, ListingRecord& record) {
    return in.Get(record.Name) && in.Get(record.state.Directory) && in.Get(record.state.Pattern) &&
           in.Get(record.state.Attributes) && in.Get(record.state.Read);
}

std::string Question(const std::string& current, const Errand& errand) {
    Writer out;
    out.Put(current);
    PutListing(out, errand.Listing);
    out.Put(int64_t(errand.Calls.size()));
    for (const ErrandCall& call : errand.Calls) {
        out.Put(call.Call);
        out.Put(call.Text);
        out.Put(call.Number);
    }
    return out.text;
}

// The answer into the errand that asked.
bool TakeAnswer(const std::string& answer, Errand& errand) {
    Reader in(answer);
    std::size_t count = 0;
    if (!in.Get(errand.Current) || !GetListing(in, errand.Listing) || !in.Get(count) ||
        count != errand.Calls.size())
        return false;
    for (ErrandCall& call : errand.Calls) {
        if (!in.Get(call.Result) || !in.Get(call.Answer))
            return false;
    }
    return true;
}

void MakeCall(ErrandCall& call, ListingRecord& listing) {
    switch (call.Call) {
    case ErrandCall::ChangeDirectory:
        call.Result = ChangeDirectory(call.Text);
        break;
    case ErrandCall::FindFirstEntry:
        call.Result = FindFirstEntry(call.Text.c_str(), uint16_t(call.Number), listing);
        break;
    case ErrandCall::FindNextEntry:
        call.Result = FindNextEntry(listing);
        break;
    case ErrandCall::FittingPath:
        call.Answer = FittingPath(call.Text, call.Number);
        break;
    }
}

// One errand as the program's thread and the errand thread share it, under the lock.
struct Job {
    uint16_t Number = 0;
    Errand Asked;
    std::string Question;
    ErrandClock::time_point Deadline;
    HWND Window = 0;
    uint16_t Message = 0;
    ErrandState State = ErrandState::Waiting;
    std::string Answer;
    bool Late = false; // the program's thread has stopped waiting: a message is to come
};

// The program's thread starts an errand's process and waits for it a little; what it did not
// wait for, the errand thread waits for: the answer until its deadline, then the process's end.
// It starts the errand that waited its turn once the way is free. Its waits are those of the
// process (native::ErrandProcess), which keep to a clock that a test may move.
struct Errands {
    std::mutex Lock;
    std::condition_variable Changed;
    std::unique_ptr<native::ErrandProcess> Out; // for the thread to see to
    std::shared_ptr<Job> OutJob;                // the errand of that process
    std::shared_ptr<Job> Next;                  // waits its turn
    bool Busy = false;                          // a process is out
    std::map<uint16_t, std::shared_ptr<Job>> Late;
    uint16_t LastNumber = 0;
    bool ThreadStarted = false;
    bool Ending = false; // the program ends: no message goes out any more
};

Errands& TheErrands() {
    static Errands* errands = new Errands; // lives as long as its thread, to the very end
    return *errands;
}

// Under the lock.
void Finish(Errands& errands, Job& job, ErrandState state, std::string answer = {}) {
    if (job.State != ErrandState::Waiting)
        return;
    job.State = state;
    job.Answer = std::move(answer);
    if (job.Late && job.Window != 0 && !errands.Ending)
        PostMessage(job.Window, job.Message, job.Number, 0);
}

ErrandState StateOf(native::ErrandProcess::Outcome outcome) {
    switch (outcome) {
    case native::ErrandProcess::Outcome::Answered:
        return ErrandState::Answered;
    case native::ErrandProcess::Outcome::Ended:
        return ErrandState::Failed;
    default:
        return ErrandState::GivenUp;
    }
}

// The errand that waits its turn is given up once its deadline has passed.
void GiveUpOverdue(Errands& errands) {
    std::lock_guard lock(errands.Lock);
    if (errands.Next && errands.Next->Deadline <= ErrandClock::now()) {
        Finish(errands, *errands.Next, ErrandState::GivenUp);
        errands.Next.reset();
    }
}

// The answer still to come, then the end of the process, however long it waits on its folder.
void SeeTo(Errands& errands, native::ErrandProcess& process, Job& job) {
    bool waiting;
    {
        std::lock_guard lock(errands.Lock);
        waiting = job.State == ErrandState::Waiting;
    }
    if (waiting) {
        std::string answer;
        const auto outcome = process.AwaitAnswer(job.Deadline, answer);
        std::lock_guard lock(errands.Lock);
        Finish(errands, job, StateOf(outcome), std::move(answer));
    }
    constexpr auto Look = std::chrono::milliseconds(250);
    while (!process.AwaitEnd(ErrandClock::now() + Look))
        GiveUpOverdue(errands);
}

void Serve() {
    Errands& errands = TheErrands();
    for (;;) {
        std::unique_ptr<native::ErrandProcess> process;
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(errands.Lock);
            errands.Changed.wait(lock, [&] { return errands.Out != nullptr; });
            process = std::move(errands.Out);
            job = std::move(errands.OutJob);
        }
        SeeTo(errands, *process, *job);
        process.reset();
        GiveUpOverdue(errands);
        std::lock_guard lock(errands.Lock);
        errands.Busy = false;
        // The errand that waited its turn goes out now, its message to come.
        if (std::shared_ptr<Job> next = std::move(errands.Next)) {
            errands.Busy = true;
            errands.OutJob = next;
            errands.Out = native::StartErrandProcess(next->Question);
            if (!errands.Out) {
                errands.Busy = false;
                Finish(errands, *next, ErrandState::Failed);
            }
        }
    }
}

// Under the lock: the thread takes the process over.
void HandOver(Errands& errands, std::unique_ptr<native::ErrandProcess> process,
              std::shared_ptr<Job> job) {
    errands.Out = std::move(process);
    errands.OutJob = std::move(job);
    if (!errands.ThreadStarted) {
        errands.ThreadStarted = true;
        std::thread(Serve).detach();
        // Before the objects that a message reaches go at the end.
        std::atexit([] {
            Errands& errands = TheErrands();
            std::lock_guard lock(errands.Lock);
            errands.Ending = true;
        });
    }
    errands.Changed.notify_all();
}

bool Taken(const Job& job, Errand& errand) {
    errand = job.Asked;
    return TakeAnswer(job.Answer, errand);
}

} // namespace

std::string AnswerErrand(const std::string& question) {
    Reader in(question);
    std::string current;
    Errand errand;
    std::size_t count = 0;
    if (!in.Get(current) || !GetListing(in, errand.Listing) || !in.Get(count))
        return {};
    for (std::size_t i = 0; i < count; ++i) {
        ErrandCall call{};
        if (!in.Get(call.Call) || !in.Get(call.Text) || !in.Get(call.Number))
            return {};
        errand.Calls.push_back(std::move(call));
    }
    if (!current.empty())
        TakeCurrentDirectory(current);
    for (ErrandCall& call : errand.Calls)
        MakeCall(call, errand.Listing);

    Writer out;
    out.Put(GetCurrentDirectory());
    PutListing(out, errand.Listing);
    out.Put(int64_t(errand.Calls.size()));
    for (const ErrandCall& call : errand.Calls) {
        out.Put(call.Result);
        out.Put(call.Answer);
    }
    return out.text;
}

std::string Framed(const std::string& text) {
    Writer out;
    out.Put(text);
    return out.text;
}

bool Unframed(const std::string& received, std::string& text) {
    return Reader(received).Get(text);
}

ErrandState SendErrand(Errand& errand, ErrandClock::time_point deadline,
                       std::chrono::milliseconds wait, HWND window, uint16_t message,
                       uint16_t* number) {
    Errands& errands = TheErrands();
    auto job = std::make_shared<Job>();
    job->Asked = errand;
    job->Question = Question(GetCurrentDirectory(), errand);
    job->Deadline = deadline;
    job->Window = window;
    job->Message = message;
    std::unique_lock lock(errands.Lock);
    job->Number = ++errands.LastNumber;
    if (number)
        *number = job->Number;
    if (deadline <= ErrandClock::now())
        return ErrandState::GivenUp;
    if (errands.Busy) {
        // Without a window nothing waits its turn.
        if (window == 0)
            return ErrandState::GivenUp;
        if (errands.Next)
            Finish(errands, *errands.Next, ErrandState::GivenUp);
        job->Late = true;
        errands.Late[job->Number] = job;
        errands.Next = job;
        return ErrandState::Waiting;
    }
    errands.Busy = true;
    lock.unlock();

    std::unique_ptr<native::ErrandProcess> process = native::StartErrandProcess(job->Question);
    if (!process) {
        lock.lock();
        errands.Busy = false;
        return ErrandState::Failed;
    }
    std::string answer;
    const auto outcome =
        process->AwaitAnswer(std::min(deadline, ErrandClock::now() + wait), answer);
    // A process that has answered ends at once; it goes to the thread only if it lingers.
    const bool ended = outcome != native::ErrandProcess::Outcome::Late &&
                       process->AwaitEnd(ErrandClock::now() + wait);
    lock.lock();
    if (outcome != native::ErrandProcess::Outcome::Late || window == 0) {
        Finish(errands, *job, StateOf(outcome), std::move(answer));
        if (ended)
            errands.Busy = false;
        else
            HandOver(errands, std::move(process), job);
        lock.unlock();
        if (job->State == ErrandState::Answered)
            return Taken(*job, errand) ? ErrandState::Answered : ErrandState::Failed;
        return job->State;
    }
    job->Late = true;
    errands.Late[job->Number] = job;
    HandOver(errands, std::move(process), job);
    return ErrandState::Waiting;
}

ErrandState TakeErrand(uint16_t number, Errand& errand) {
    Errands& errands = TheErrands();
    std::unique_lock lock(errands.Lock);
    auto found = errands.Late.find(number);
    if (found == errands.Late.end() || found->second->State == ErrandState::Waiting)
        return ErrandState::Waiting;
    std::shared_ptr<Job> job = std::move(found->second);
    errands.Late.erase(found);
    lock.unlock();
    if (job->State != ErrandState::Answered)
        return job->State;
    return Taken(*job, errand) ? ErrandState::Answered : ErrandState::Failed;
}

void DropErrand(uint16_t number) {
    Errands& errands = TheErrands();
    std::lock_guard lock(errands.Lock);
    if (auto found = errands.Late.find(number); found != errands.Late.end()) {
        found->second->Window = 0;
        errands.Late.erase(found);
    }
    if (errands.Next && errands.Next->Number == number)
        errands.Next.reset();
}

} // namespace kronvel
