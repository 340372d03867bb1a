#pragma once
// Internal: the system's error numbers as DOS numbered them, so that a report means the same
// everywhere. The system keeps the DOS numbers for the errors DOS had; only a few differ.

namespace kronvel {

inline constexpr int DosShortWrite = 101;

// The DOS number of a system error; one without a DOS counterpart stays as it is.
int DosError(unsigned long systemError);
// The DOS number of the calling thread's last error.
int LastDosError();

} // namespace kronvel
