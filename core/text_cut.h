#pragma once
// Texts are UTF-8 and their buffers are counted in bytes: a cut to a buffer's size must not leave
// half a character behind.
#include <cstddef>
#include <string_view>

namespace kronvel {

// The longest start of `text` that has at most `bytes` bytes and does not end inside a UTF-8
// character. A byte that belongs to no well-formed character counts as a character of its own.
std::string_view CutText(std::string_view text, std::size_t bytes);

} // namespace kronvel
