#pragma once
// Internal: errands' processes that FLTK's wait hears from, in every message loop: the pipe of
// the answer and the end of the process are files it watches, the deadline a timeout of its own.
#include "platform/native.h"

#include <memory>
#include <string>

namespace kronvel {

std::unique_ptr<native::ErrandProcess> StartWatchedErrand(const std::string& question);

} // namespace kronvel
