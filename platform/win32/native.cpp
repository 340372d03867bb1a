// The backend contract over the Windows API, in the order of platform/native.h: each call is the
// desktop half's or the dialog half's own. The system half defines its own calls (directory
// listings) itself.
#include "platform/native.h"
#include "platform/win32/desktop/errand_watch.h"
#include "platform/win32/desktop/message_queue.h"
#include "platform/win32/desktop/modal_loops.h"
#include "platform/win32/desktop/timer.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/dialogs/modal_dialog.h"

namespace kronvel::native {

bool OpenDesktop() {
    return OpenMessageWindow();
}

bool MakeWindow(Window& window) {
    return MakeNativeWindow(window);
}

void DestroyWindow(HWND window) {
    DestroyNativeWindow(window);
}

void ShowWindow(HWND window) {
    ShowNativeWindow(window);
}

void PlaceWindow(Window& window, bool repaint) {
    PlaceNativeWindow(window, repaint);
}

void KillTimersOf(HWND window) {
    KillWindowTimers(window);
}

int RunDialog(Dialog& dialog, const DialogTemplate& dialogTemplate) {
    return RunModalDialog(dialog, dialogTemplate);
}

PostedQueue& PostedMessages() {
    return PostedMessageQueue();
}

void EndModalLoops() {
    EndSystemModalLoops();
}

void ResetQuit() {
    ResetQuitState();
}

int QuitCode() {
    return PostedQuitCode();
}

void EndRun() {
    // Nothing waits: a native window goes with its object, and DestroyWindowObject's releases
    // have all run once the last handler returned.
}

std::unique_ptr<ErrandProcess> StartErrandProcess(const std::string& question) {
    return StartWatchedErrand(question);
}

void Halt() {
    KillAllTimers();
    StopTakingPostedMessages();
}

} // namespace kronvel::native
