#pragma once
// Internal: how the bar and its wave player program talk. The player gets one end of a socket
// as its descriptor 3; each message is one byte, and the player ends when the bar closes its
// end. Its command line is `wave FILE` (an absolute name) or `tone` (the system beep).
namespace kronvel::player {

inline constexpr const char* ProgramName = "kronvel-wave-player";
inline constexpr int Socket = 3;

// From the bar: start the sound; end the sound that plays at once, its device kept open and
// silent. Once its sound is over, the player keeps its device until the bar closes its end (its
// next sound has begun), or two seconds at most, so that the sound server has a stream all the
// while and plays the next one from its start.
inline constexpr char Play = 'p';
inline constexpr char Hush = 'h';

// From the player, in this order: the sound is ready and waits for Play (its file has opened,
// and its header and a first piece have decoded: the rest is read while it plays), or the name
// is no plain file, or the file is no wave that can be played; then it plays, or no output
// device opens; then the device has taken the whole sound.
inline constexpr char Ready = 'r';
inline constexpr char NoFile = 'n';
inline constexpr char NotAWave = 'w';
inline constexpr char Playing = 's';
inline constexpr char NoOutput = 'o';
inline constexpr char Ended = 'e';

} // namespace kronvel::player
