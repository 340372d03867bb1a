#pragma once
// Internal: errands' processes that the message loops hear from through a hidden window of their
// own: each run posts to it once its answer waits, and the window's timer keeps the deadline and
// looks at the run's handle for its end.
#include "platform/native.h"

#include <memory>
#include <string>

namespace kronvel {

std::unique_ptr<native::ErrandProcess> StartWatchedErrand(const std::string& question);

} // namespace kronvel
