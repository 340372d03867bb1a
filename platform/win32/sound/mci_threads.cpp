#include "platform/win32/sound/mci_threads.h"

#include "platform/beep.h"
#include "platform/mci.h"
#include "platform/messages.h"

#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace kronvel {

namespace {

constexpr DWORD LongestWaitMs = 40;
// A play that has still not started this long after the caller stopped waiting stands behind a
// file that does not answer: it is given up.
constexpr DWORD GiveUpMs = 5000;
// Our stand-ins for devices whose open answered late lie far above the system's own numbers.
constexpr uint16_t FirstStandIn = 0xF000;

struct Job {
    Job(SystemSend send, uint16_t device, SystemCommand command)
        : Send(send), Device(device), Command(std::move(command)) {}
    ~Job() { CloseHandle(Done); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    DWORD_PTR Block() {
        if (!Command.HasBlock)
            return 0;
        switch (Command.Command) {
        case MCI_OPEN:
            Command.Open.lpstrDeviceType = Command.HasType ? Command.Type.c_str() : nullptr;
            Command.Open.lpstrElementName = Command.HasElement ? Command.Element.c_str() : nullptr;
            Command.Open.lpstrAlias = Command.HasAlias ? Command.Alias.c_str() : nullptr;
            return reinterpret_cast<DWORD_PTR>(&Command.Open);
        case MCI_SET:
            return reinterpret_cast<DWORD_PTR>(&Command.Set);
        case MCI_PLAY:
            return reinterpret_cast<DWORD_PTR>(&Command.Play);
        default:
            return reinterpret_cast<DWORD_PTR>(&Command.Generic);
        }
    }

    SystemSend Send;
    uint16_t Device; // as the caller knows it; 0 for an open
    SystemCommand Command;
    HANDLE Done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    uint32_t Result = 0;
    bool Late = false;    // the caller has not waited for it
    bool Started = false; // its thread has taken it up
    bool GivenUp = false; // it will not be sent
    uint16_t StandIn = 0; // a late open's device, as the caller knows it
    HANDLE Timer = nullptr;
};

// One device's thread and the commands that wait for it.
struct Lane {
    std::deque<std::shared_ptr<Job>> Queue;
    HANDLE Waiting = CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr);
    int LateJobs = 0;
    ~Lane() { CloseHandle(Waiting); }
};

struct Device {
    MCIDEVICEID System = 0; // 0 while a late open has not answered
    bool OpenFailed = false;
    bool Closing = false;
    std::shared_ptr<Lane> Commands;
};

// Everything here is the lock's, except what a job's thread does with its own job.
struct Devices {
    Devices() { InitializeCriticalSection(&Lock); }
    CRITICAL_SECTION Lock;
    std::map<uint16_t, Device> Known; // by the number that the caller knows
    uint16_t NextStandIn = FirstStandIn;
};

Devices& TheDevices() {
    static Devices* devices = new Devices; // lives as long as the process, as its threads do
    return *devices;
}

// A play that failed after the caller had its answer: its notice, and the beep unless the open's
// own failure has sounded it.
void AnswerLateFailure(const Job& job, bool beep) {
    if (job.Command.Command == MCI_PLAY && (job.Command.Flags & MCI_NOTIFY) != 0) {
        PostMessageW(reinterpret_cast<::HWND>(job.Command.Play.dwCallback), MM_MCINOTIFY,
                     MCI_NOTIFY_FAILURE, MAKELONG(job.Device, 0));
    }
    if (beep) {
        MessageBeep(0);
    }
}

void CALLBACK GiveUp(void* waiting, BOOLEAN) {
    std::unique_ptr<std::shared_ptr<Job>> held(static_cast<std::shared_ptr<Job>*>(waiting));
    Job& job = **held;
    Devices& devices = TheDevices();
    EnterCriticalSection(&devices.Lock);
    job.GivenUp = !job.Started;
    DeleteTimerQueueTimer(nullptr, job.Timer, nullptr);
    LeaveCriticalSection(&devices.Lock);
    if (job.GivenUp) {
        AnswerLateFailure(job, true);
    }
}

// Runs one job on its device's thread; false once the device is gone.
bool Run(Job& job) {
    Devices& devices = TheDevices();
    MCIDEVICEID system = 0;
    bool openFailed = false;
    EnterCriticalSection(&devices.Lock);
    job.Started = true;
    if (job.GivenUp) {
        SetEvent(job.Done);
        LeaveCriticalSection(&devices.Lock);
        return true;
    }
    if (auto found = devices.Known.find(job.Device); found != devices.Known.end()) {
        system = found->second.System;
        openFailed = found->second.OpenFailed;
    }
    LeaveCriticalSection(&devices.Lock);
    const UINT command = job.Command.Command;
    const uint32_t result = openFailed ? MCIERR_INVALID_DEVICE_ID
                                       : job.Send(system, command, job.Command.Flags, job.Block());

    EnterCriticalSection(&devices.Lock);
    job.Result = result;
    const bool late = job.Late;
    bool gone = command == MCI_CLOSE || (command == MCI_OPEN && result != 0 && !late);
    if (command == MCI_OPEN && late) {
        Device& device = devices.Known[job.StandIn];
        device.System = job.Command.Open.wDeviceID;
        device.OpenFailed = result != 0;
    }
    if (command == MCI_CLOSE) {
        devices.Known.erase(job.Device);
    }
    SetEvent(job.Done);
    LeaveCriticalSection(&devices.Lock);

    if (late && result != 0 && command != MCI_STOP && command != MCI_CLOSE) {
        AnswerLateFailure(job, !openFailed);
    }
    return !gone;
}

DWORD WINAPI Work(void* start) {
    std::shared_ptr<Lane> lane = std::move(*static_cast<std::shared_ptr<Lane>*>(start));
    delete static_cast<std::shared_ptr<Lane>*>(start);
    Devices& devices = TheDevices();
    for (bool going = true; going;) {
        WaitForSingleObject(lane->Waiting, INFINITE);
        EnterCriticalSection(&devices.Lock);
        std::shared_ptr<Job> job = std::move(lane->Queue.front());
        lane->Queue.pop_front();
        LeaveCriticalSection(&devices.Lock);
        going = Run(*job);
        EnterCriticalSection(&devices.Lock);
        lane->LateJobs -= job->Late;
        LeaveCriticalSection(&devices.Lock);
    }
    return 0;
}

std::shared_ptr<Lane> StartLane() {
    auto lane = std::make_shared<Lane>();
    auto* held = new std::shared_ptr<Lane>(lane);
    HANDLE thread = CreateThread(nullptr, 0, Work, held, 0, nullptr);
    if (thread == nullptr) {
        delete held;
        return nullptr;
    }
    CloseHandle(thread);
    return lane;
}

} // namespace

uint32_t RunSystemCommand(SystemSend send, uint16_t device, SystemCommand command,
                          uint16_t& opened) {
    Devices& devices = TheDevices();
    const UINT name = command.Command;
    std::shared_ptr<Lane> lane;
    EnterCriticalSection(&devices.Lock);
    auto known = devices.Known.find(device);
    // Every device is opened here: one not known, or closing, is none.
    if (name != MCI_OPEN && (known == devices.Known.end() || known->second.Closing)) {
        LeaveCriticalSection(&devices.Lock);
        return MCIERR_INVALID_DEVICE_ID;
    }
    LeaveCriticalSection(&devices.Lock);
    if (name == MCI_OPEN) {
        lane = StartLane();
        if (!lane) {
            return MCIERR_HARDWARE;
        }
    }

    auto job = std::make_shared<Job>(send, device, std::move(command));
    EnterCriticalSection(&devices.Lock);
    if (name != MCI_OPEN) {
        known = devices.Known.find(device);
        lane = known->second.Commands;
        known->second.Closing = known->second.Closing || name == MCI_CLOSE;
    }
    const bool wait = lane->LateJobs == 0;
    lane->Queue.push_back(job);
    LeaveCriticalSection(&devices.Lock);
    ReleaseSemaphore(lane->Waiting, 1, nullptr);
    if (wait) {
        WaitForSingleObject(job->Done, LongestWaitMs);
    }

    EnterCriticalSection(&devices.Lock);
    const bool done = WaitForSingleObject(job->Done, 0) == WAIT_OBJECT_0;
    if (!done) {
        job->Late = true;
        ++lane->LateJobs;
    }
    if (!done && name == MCI_PLAY) {
        auto* held = new std::shared_ptr<Job>(job);
        if (!CreateTimerQueueTimer(&job->Timer, nullptr, GiveUp, held, GiveUpMs, 0,
                                   WT_EXECUTEONLYONCE)) {
            delete held;
        }
    }
    if (name == MCI_OPEN && done && job->Result == 0) {
        opened = uint16_t(job->Command.Open.wDeviceID);
        devices.Known[opened] = {job->Command.Open.wDeviceID, false, false, lane};
    }
    if (name == MCI_OPEN && !done) {
        while (devices.NextStandIn < FirstStandIn || devices.Known.contains(devices.NextStandIn)) {
            devices.NextStandIn = uint16_t(devices.NextStandIn + 1);
        }
        opened = job->StandIn = devices.NextStandIn++;
        devices.Known[opened] = {0, false, false, lane};
    }
    LeaveCriticalSection(&devices.Lock);
    return done ? job->Result : 0;
}

} // namespace kronvel
