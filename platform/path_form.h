#pragma once
// A path in the form the system gives it to fit a buffer.
#include <cstddef>
#include <string>
#include <string_view>

namespace kronvel {

// A path that has more than `bytes` bytes, in a form of the same file that has at most that
// many, where the system has one; else, and for a path that fits, the path unchanged.
std::string FittingPath(std::string_view path, std::size_t bytes);

} // namespace kronvel
