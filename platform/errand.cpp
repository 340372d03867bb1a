#include "platform/errand.h"

#include "platform/errand_answer.h"
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/path_form.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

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

// One errand, from its sending until what it came to is taken.
struct Job {
    uint16_t Number = 0;
    Errand Asked;
    std::string Question;
    ErrandClock::time_point Deadline;
    HWND Window = 0;
    uint16_t Message = 0;
    ErrandState State = ErrandState::Waiting;
    std::string Answer;
    bool Late = false; // the caller has stopped waiting: a message is to come
};

// All of it is the program's thread's. The program's thread starts an errand's process and waits
// for it a little; what it did not wait for comes through its message loop, which the process
// out tells (native::ErrandProcess::Watch): its answer, its deadline, its end, and then the
// errand that waited its turn goes out. The waits keep to a clock that a test may move.
struct Errands {
    std::unique_ptr<native::ErrandProcess> Out; // holds the way until it has ended
    std::shared_ptr<Job> OutJob;                // its errand, until it answers or is given up
    std::shared_ptr<Job> Next;                  // waits its turn
    std::map<uint16_t, std::shared_ptr<Job>> Late;
    uint16_t LastNumber = 0;
};

Errands& TheErrands() {
    static Errands* errands = new Errands; // a process still out goes with the program
    return *errands;
}

void Finish(Job& job, ErrandState state, std::string answer = {}) {
    if (job.State != ErrandState::Waiting)
        return;
    job.State = state;
    job.Answer = std::move(answer);
    if (job.Late && job.Window != 0)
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

void Hear();

// The process out tells the message loop what comes of it, and is looked at by the first
// deadline that still counts.
void WatchOut(Errands& errands) {
    auto until = ErrandClock::time_point::max();
    if (errands.OutJob)
        until = errands.OutJob->Deadline;
    if (errands.Next)
        until = std::min(until, errands.Next->Deadline);
    errands.Out->Watch(until, Hear);
}

// False when no process could start.
bool GoOut(Errands& errands, const std::shared_ptr<Job>& job) {
    errands.Out = native::StartErrandProcess(job->Question);
    if (!errands.Out)
        return false;
    errands.OutJob = job;
    return true;
}

// What has come of the process out, looked at without waiting: its answer or its deadline, then
// its end, which frees the way for the errand that waited its turn.
void Hear(Errands& errands) {
    const auto now = ErrandClock::now();
    if (errands.OutJob) {
        std::string answer;
        const auto outcome = errands.Out->AwaitAnswer(now, answer);
        if (outcome != native::ErrandProcess::Outcome::Late)
            Finish(*errands.OutJob, StateOf(outcome), std::move(answer));
        else if (errands.OutJob->Deadline <= now)
            Finish(*errands.OutJob, ErrandState::GivenUp);
        if (errands.OutJob->State != ErrandState::Waiting)
            errands.OutJob.reset();
    }
    if (errands.Out && !errands.OutJob && errands.Out->AwaitEnd(now))
        errands.Out.reset();
    if (errands.Next && errands.Next->Deadline <= now) {
        Finish(*errands.Next, ErrandState::GivenUp);
        errands.Next.reset();
    }
    // The errand that waited its turn goes out now, its message to come.
    if (!errands.Out && errands.Next) {
        const std::shared_ptr<Job> next = std::move(errands.Next);
        if (!GoOut(errands, next))
            Finish(*next, ErrandState::Failed);
    }
    if (errands.Out)
        WatchOut(errands);
}

void Hear() {
    Hear(TheErrands());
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
    job->Number = ++errands.LastNumber;
    if (number)
        *number = job->Number;
    if (deadline <= ErrandClock::now())
        return ErrandState::GivenUp;
    // The process out may have ended meanwhile, unheard where no message loop has run.
    if (errands.Out)
        Hear(errands);
    if (errands.Out) {
        // Without a window nothing waits its turn.
        if (window == 0)
            return ErrandState::GivenUp;
        if (errands.Next)
            Finish(*errands.Next, ErrandState::GivenUp);
        job->Late = true;
        errands.Late[job->Number] = job;
        errands.Next = job;
        WatchOut(errands);
        return ErrandState::Waiting;
    }
    if (!GoOut(errands, job))
        return ErrandState::Failed;

    // The wait for the answer and for the end of the process that gave it.
    const auto until = std::min(deadline, ErrandClock::now() + wait);
    std::string answer;
    const auto outcome = errands.Out->AwaitAnswer(until, answer);
    if (outcome != native::ErrandProcess::Outcome::Late || window == 0) {
        Finish(*job, StateOf(outcome), std::move(answer));
        errands.OutJob.reset();
        if (outcome != native::ErrandProcess::Outcome::Late && errands.Out->AwaitEnd(until))
            errands.Out.reset();
    } else {
        job->Late = true;
        errands.Late[job->Number] = job;
    }
    // A process that lingers is heard from until it has ended.
    if (errands.Out)
        WatchOut(errands);
    if (job->State == ErrandState::Answered)
        return Taken(*job, errand) ? ErrandState::Answered : ErrandState::Failed;
    return job->State;
}

ErrandState TakeErrand(uint16_t number, Errand& errand) {
    Errands& errands = TheErrands();
    auto found = errands.Late.find(number);
    if (found == errands.Late.end() || found->second->State == ErrandState::Waiting)
        return ErrandState::Waiting;
    std::shared_ptr<Job> job = std::move(found->second);
    errands.Late.erase(found);
    if (job->State != ErrandState::Answered)
        return job->State;
    return Taken(*job, errand) ? ErrandState::Answered : ErrandState::Failed;
}

void DropErrand(uint16_t number) {
    Errands& errands = TheErrands();
    if (auto found = errands.Late.find(number); found != errands.Late.end()) {
        found->second->Window = 0;
        errands.Late.erase(found);
    }
    if (errands.Next && errands.Next->Number == number)
        errands.Next.reset();
}

} // namespace kronvel
