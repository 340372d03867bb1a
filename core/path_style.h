#pragma once

namespace kronvel {

// How a path is written: "/" on Posix systems; drive letters, "\" and "/" on Windows.
enum class PathStyle { Posix, Dos };

} // namespace kronvel
