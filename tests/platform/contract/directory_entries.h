#pragma once
// How many names a directory holds: what a save leaves behind it shows there.
#include <cstddef>
#include <filesystem>
#include <iterator>

namespace kronvel {

inline std::ptrdiff_t EntriesIn(const std::filesystem::path& directory) {
    return std::distance(std::filesystem::directory_iterator(directory),
                         std::filesystem::directory_iterator());
}

} // namespace kronvel
