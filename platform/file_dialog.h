#pragma once
#include "platform/window.h"

#include <span>

namespace kronvel {

// "File Open": lists the current directory with the file pattern in the buffer; every
// directory the user opens becomes current and stays so. IDOK leaves the chosen file's full
// path in the buffer (at most 79 bytes, not ending inside a character, the pattern's extension
// added when the name has none); IDCANCEL leaves the buffer as it was.
int ExecFileOpenDialog(Window* parent, std::span<char, 80> name);

} // namespace kronvel
