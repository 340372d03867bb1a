#include "platform/win32/system/errand_process.h"

#include "platform/errand_answer.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace kronvel {

namespace {

using Deadline = ErrandRun::Deadline;

// The run's mark, at the end of its command line, after the window it tells and its number; the
// question comes on its standard input and the answer goes to its standard output.
constexpr wchar_t Mark[] = L" --kronvel-errand";

bool StartedForErrand() {
    const wchar_t* line = GetCommandLineW();
    const std::size_t length = std::wcslen(line), mark = std::wcslen(Mark);
    return length >= mark && std::wcscmp(line + length - mark, Mark) == 0;
}

// The window and the number, after the program's quoted name.
void ToldOnTheLine(::HWND& window, WPARAM& number) {
    const wchar_t* at = std::wcschr(GetCommandLineW() + 1, L'"');
    wchar_t* rest = nullptr;
    window = at ? reinterpret_cast<::HWND>(std::wcstoull(at + 1, &rest, 10)) : nullptr;
    number = rest ? WPARAM(std::wcstoull(rest, nullptr, 10)) : 0;
}

// Reads until `whole` says the text is complete, or the pipe ends.
template <typename Whole> void ReadUntil(HANDLE from, std::string& received, Whole whole) {
    char bytes[4096];
    DWORD count = 0;
    while (!whole() && ReadFile(from, bytes, sizeof bytes, &count, nullptr) && count > 0) {
        received.append(bytes, count);
    }
}

void WriteAll(HANDLE to, const std::string& text) {
    DWORD written = 0;
    for (std::size_t done = 0; done < text.size(); done += written) {
        if (!WriteFile(to, text.data() + done, DWORD(text.size() - done), &written, nullptr) ||
            written == 0) {
            return;
        }
    }
}

// An errand's run answers and ends before anything of the program proper has begun.
[[maybe_unused]] const bool AnsweredAsErrand = [] {
    if (!StartedForErrand()) {
        return false;
    }
    std::string received, question;
    ReadUntil(GetStdHandle(STD_INPUT_HANDLE), received,
              [&] { return Unframed(received, question); });
    WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), Framed(AnswerErrand(question)));
    ::HWND window = nullptr;
    WPARAM number = 0;
    ToldOnTheLine(window, number);
    if (window != nullptr) {
        PostMessageW(window, ErrandAnswered, number, 0);
    }
    ExitProcess(0);
}();

DWORD MillisecondsUntil(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return DWORD(std::clamp<long long>(left.count(), 0, 60'000));
}

// The program's end closes the job, and the job's close ends the run.
HANDLE EndingJob() {
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made != nullptr) {
            SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits,
                                    sizeof limits);
        }
        return made;
    }();
    return job;
}

// A pipe whose one end the run takes along.
bool MakePipe(HANDLE& ours, HANDLE& theirs, bool theyRead) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherited, 1 << 16)) {
        return false;
    }
    ours = theyRead ? write : read;
    theirs = theyRead ? read : write;
    SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0);
    return true;
}

} // namespace

std::unique_ptr<ErrandRun> ErrandRun::Start(const std::string& question, ::HWND window,
                                            WPARAM number) {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), DWORD(program.size())));
    std::wstring line = L"\"" + program + L"\" " +
                        std::to_wstring(reinterpret_cast<std::uintptr_t>(window)) + L" " +
                        std::to_wstring(number) + Mark;
    HANDLE questions = nullptr, theirQuestions = nullptr, answers = nullptr, theirAnswers = nullptr;
    if (!MakePipe(questions, theirQuestions, true)) {
        return nullptr;
    }
    if (!MakePipe(answers, theirAnswers, false)) {
        CloseHandle(questions);
        CloseHandle(theirQuestions);
        return nullptr;
    }
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = theirQuestions;
    start.hStdOutput = theirAnswers;
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    // The run holds none of the program's directories: the question says where its calls are
    // made.
    std::wstring system(MAX_PATH, L'\0');
    system.resize(GetSystemDirectoryW(system.data(), UINT(system.size())));
    PROCESS_INFORMATION started{};
    const bool made = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                     CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr,
                                     system.empty() ? nullptr : system.c_str(), &start, &started);
    CloseHandle(theirQuestions);
    CloseHandle(theirAnswers);
    if (!made) {
        CloseHandle(questions);
        CloseHandle(answers);
        return nullptr;
    }
    AssignProcessToJobObject(EndingJob(), started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    WriteAll(questions, Framed(question));
    CloseHandle(questions);
    return std::unique_ptr<ErrandRun>(new ErrandRun(started.hProcess, answers));
}

ErrandRun::~ErrandRun() {
    CloseHandle(answers);
    CloseHandle(process);
}

// The run writes its whole answer before it tells or ends.
ErrandRun::Outcome ErrandRun::AwaitAnswer(Deadline deadline, std::string& answer) {
    for (;;) {
        const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
        Receive();
        if (Unframed(received, answer)) {
            return Outcome::Answered;
        }
        if (ended) {
            return Outcome::Ended;
        }
        const DWORD left = MillisecondsUntil(deadline);
        if (left == 0) {
            return Outcome::Late;
        }
        // In short steps: the answer may wait in the pipe before the run has ended.
        WaitForSingleObject(process, std::min<DWORD>(left, 5));
    }
}

bool ErrandRun::AwaitEnd(Deadline deadline) {
    return WaitForSingleObject(process, MillisecondsUntil(deadline)) == WAIT_OBJECT_0;
}

void ErrandRun::Receive() {
    DWORD waiting = 0;
    ReadUntil(answers, received, [&] {
        return !PeekNamedPipe(answers, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0;
    });
}

} // namespace kronvel
