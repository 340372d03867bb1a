#pragma once
// Internal: the quit state of the message loop, the hook that lets FLTK's wait see posted
// messages, and the end of the modal loops when the program closes.
namespace kronvel {

// Makes FLTK's wait watch the queue, once; on the user-interface thread, before any wait.
void WatchPostedMessages();

bool QuitPosted();

// A modal loop of the backend's own (the file dialog, a message box), which ends as Cancel would
// once native::EndModalLoops has come after it began.
class ModalLoop {
  public:
    ModalLoop();
    bool Ended() const;

  private:
    unsigned begunAfter;
};

} // namespace kronvel
