#pragma once
// Internal: the queue of posted messages, woken through the hidden message window, and the quit
// state of the message loop.
namespace kronvel {

class PostedQueue;

// Makes the message window once, on the user-interface thread; false when it cannot be made.
bool OpenMessageWindow();
PostedQueue& PostedMessageQueue();
// From now on no loop takes a posted message; they stay queued.
void StopTakingPostedMessages();

int PostedQuitCode();
// A quit message left from an application before is no longer the loop's business.
void ResetQuitState();

} // namespace kronvel
