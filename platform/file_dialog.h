#pragma once
#include "platform/window.h"

#include <cstddef>
#include <span>

namespace kronvel {

// "File Open": lists the current directory with the file pattern in the buffer; every
// directory the user opens becomes current and stays so. IDOK leaves the chosen file's full
// path in the buffer (at most 79 bytes, not ending inside a character, the pattern's extension
// added when the name has none), a path longer than `fit` bytes in the system's form of it that
// fits them where it has one (FittingPath); IDCANCEL leaves the buffer as it was.
int ExecFileOpenDialog(Window* parent, std::span<char, 80> name, std::size_t fit = 79);

} // namespace kronvel
