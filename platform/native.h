#pragma once
// Internal: what a backend (platform/linux with platform/x11, platform/win32) does for the
// portable part of the layer. Each backend defines these once; nothing above the layer calls them.
#include "platform/handles.h"
#include "platform/resources.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kronvel {
class Dialog;
class PostedQueue;
class Window;
} // namespace kronvel

namespace kronvel::native {

// The desktop, opened on first need; false (and false ever after) when there is none.
bool OpenDesktop();

// Makes the native window of one window object at its Attr place and size, inside its parent's
// native window when it is a child. A child of a class the backend does not make natively (a
// control object of a dialog) gets none and counts as made. False when it cannot be made.
bool MakeWindow(Window& window);
// The window object goes: its native window goes with it.
void DestroyWindow(HWND window);
void ShowWindow(HWND window);
// Puts the native window where the object's Attr says, exactly, also off the screen.
void PlaceWindow(Window& window, bool repaint);
void KillTimersOf(HWND window);

// Runs the dialog modally from its template until EndDialog ends it, dispatching every window's
// messages meanwhile. Once the dialog's controls exist, before it shows, calls
// Dialog::SetUpControls. The result EndDialog gave; -1 when the dialog cannot be created.
int RunDialog(Dialog& dialog, const DialogTemplate& dialogTemplate);

// The queue PostMessage puts messages in, woken the backend's way so that every message loop of
// the user-interface thread takes them.
PostedQueue& PostedMessages();

// The main window closes while modal loops of the backend's own run (the file dialog, message
// boxes): each ends as Cancel would, a box without Cancel with its default answer, once it has
// control again. A loop that begins later runs as ever.
void EndModalLoops();

// The message loop's quit state: a new application starts without a quit message, and the code
// that PostQuitMessage gave is the program's exit code.
void ResetQuit();
int QuitCode();
// After the application's message loop: the last releases.
void EndRun();

// One entry of a directory, in the file system's own order, and whether it is one that a listing
// of that pattern and attribute mask takes (platform/directory.h).
struct ListedEntry {
    std::string Name;
    bool Matches = false;
};
// Every entry of the directory (a full path); 0, or the DOS error when it cannot be read.
int ListDirectory(const std::string& directory, const std::string& pattern, uint16_t attributes,
                  std::vector<ListedEntry>& entries);

// An errand's process (platform/errand.h): a run of the program's own that answers one question
// through AnswerErrand and ends. It holds none of the program's windows or files. Its waits end
// by their deadline; a process still there when the program ends is ended with it. What comes
// of it after the program has stopped waiting comes through the message loop: the program keeps
// no thread for it.
class ErrandProcess {
  public:
    using Deadline = std::chrono::steady_clock::time_point;
    enum class Outcome { Answered, Ended, Late };

    virtual ~ErrandProcess() = default;
    // The whole answer: Answered; Ended when the process ended without one; Late by `deadline`.
    // A deadline that has passed looks without waiting.
    virtual Outcome AwaitAnswer(Deadline deadline, std::string& answer) = 0;
    // True once the process has ended; false by `deadline` while it still runs.
    virtual bool AwaitEnd(Deadline deadline) = 0;
    // From now on the message loop of the user-interface thread calls `heard` when the answer
    // may have come or the process may have ended, and once `until` has passed (never at
    // Deadline::max()); a later call takes the place of this one. `heard` may destroy the
    // process.
    virtual void Watch(Deadline until, void (*heard)()) = 0;
};
// The process started on `question`, on the user-interface thread; none when it cannot be
// started.
std::unique_ptr<ErrandProcess> StartErrandProcess(const std::string& question);

// The run-time error stop: from now on the backend starts nothing of the program any more. No
// timer fires and no posted message (a chime's notification among them) is taken; only the stop
// box runs.
void Halt();

} // namespace kronvel::native
