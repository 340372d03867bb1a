#include "core/text_cut.h"

namespace kronvel {
namespace {

constexpr std::size_t LongestCharacter = 4;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of the character that this byte leads, as its high bits announce them.
std::size_t AnnouncedLength(char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    if (lead >= 0xF8)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::string_view CutText(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    // The first byte left out continues a character: find the byte that leads it.
    std::size_t lead = bytes;
    while (lead > 0 && bytes - lead < LongestCharacter - 1 && IsContinuation(text[lead]))
        --lead;
    if (lead < bytes && AnnouncedLength(text[lead]) > bytes - lead)
        return text.substr(0, lead);
    return text.substr(0, bytes);
}

} // namespace kronvel
