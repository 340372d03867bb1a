#pragma once
// Internal: the queue of posted messages and the hook that lets FLTK's wait see it, the quit
// state of the message loop, and the end of the modal loops when the program closes.
namespace kronvel {

class PostedQueue;

PostedQueue& PostedMessageQueue();
// Makes FLTK's wait watch the queue, once; on the user-interface thread, before any wait.
void WatchPostedMessages();
// From now on no loop takes a posted message; they stay queued.
void StopTakingPostedMessages();

int PostedQuitCode();
// A new application starts without a quit message.
void ResetQuitState();

// A modal loop of the backend's own (the file dialog, a message box), which ends as Cancel would
// once EndAll has come after it began.
class ModalLoop {
  public:
    ModalLoop();
    bool Ended() const;
    static void EndAll();

  private:
    unsigned begunAfter;
};

} // namespace kronvel
