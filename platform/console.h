#pragma once
#include <string_view>

namespace kronvel {

// Writes the text to the standard output of the command line that started the program, as a
// command-line program answers there, also where the program is one of the desktop's own that
// has no console of its own (Windows); nothing happens where there is none.
void WriteToCommandLine(std::string_view text);

} // namespace kronvel
