#pragma once
// Internal: the system's error numbers as DOS numbered them, so that a report means the same
// everywhere.

namespace kronvel {

inline constexpr int DosShortWrite = 101;

// The DOS number of a system error; one without a DOS counterpart stays as it is.
int DosError(int systemError);

} // namespace kronvel
