#pragma once
// Internal: the quit state of the message loop, and the hook that lets FLTK's wait see posted
// messages.
namespace kronvel {

// Makes FLTK's wait watch the queue; called on the user-interface thread before the first post.
void WatchPostedMessages();

bool QuitPosted();
int QuitCode();
// A new run of the loop starts without a quit message.
void ResetQuit();

} // namespace kronvel
