/*
 * Writes text to standard output, flushed so it shows at once.
 */
#include "platform/console.h"

#include <cstdio>

namespace kronvel {

void WriteToCommandLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace kronvel
