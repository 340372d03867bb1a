#pragma once
// Internal: the quit state of the message loop, and the hook that lets FLTK's wait see posted
// messages.
namespace kronvel {

// Makes FLTK's wait watch the queue, once; on the user-interface thread, before any wait.
void WatchPostedMessages();

bool QuitPosted();

} // namespace kronvel
