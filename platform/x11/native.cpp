// The backend contract over X11 and FLTK, in the order of platform/native.h: each call is the
// desktop half's or the dialog half's own. The system half defines its own calls (directory
// listings) itself.
#include "platform/native.h"
#include "platform/x11/desktop/display.h"
#include "platform/x11/desktop/errand_watch.h"
#include "platform/x11/desktop/message_queue.h"
#include "platform/x11/desktop/timer.h"
#include "platform/x11/desktop/window.h"
#include "platform/x11/dialogs/modal_dialog.h"

#include <FL/Fl.H>

namespace kronvel::native {

bool OpenDesktop() {
    if (!OpenDisplay()) {
        return false;
    }
    WatchPostedMessages();
    return true;
}

bool MakeWindow(Window& window) {
    return MakeWidget(window);
}

void DestroyWindow(HWND window) {
    DestroyWidget(window);
}

void ShowWindow(HWND window) {
    ShowWidget(window);
}

void PlaceWindow(Window& window, bool repaint) {
    PlaceWidget(window, repaint);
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
    ModalLoop::EndAll();
}

void ResetQuit() {
    ResetQuitState();
}

int QuitCode() {
    return PostedQuitCode();
}

void EndRun() {
    // Widgets of windows that went in the last handler.
    Fl::do_widget_deletion();
}

std::unique_ptr<ErrandProcess> StartErrandProcess(const std::string& question) {
    return StartWatchedErrand(question);
}

void Halt() {
    KillAllTimers();
    StopTakingPostedMessages();
}

} // namespace kronvel::native
