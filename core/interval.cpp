/*
 * Parses a decimal or "$" hexadecimal number with leading spaces and an optional sign, then keeps
 * its low 16 bits as a signed value.
 */
#include "core/interval.h"

#include <cstdint>

namespace kronvel {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

int16_t IntervalValue(const char* text) {
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p == '\0')
        return 0;

    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';

    // A sign or "$" without digits is accepted and reads as 0.
    uint64_t magnitude = 0;
    if (*p == '$') {
        for (++p; HexDigit(*p) >= 0; ++p) {
            magnitude = magnitude * 16 + static_cast<uint64_t>(HexDigit(*p));
            // Testing after each digit keeps the 64-bit magnitude from wrapping, however long the
            // text is.
            if (magnitude > UINT32_MAX)
                return 0;
        }
    } else {
        for (; *p >= '0' && *p <= '9'; ++p) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
            if (magnitude > INT32_MAX)
                return 0;
        }
    }
    // Anything left over, even a trailing space as in "15 ", makes the whole text read as 0.
    if (*p != '\0')
        return 0;

    uint32_t value = static_cast<uint32_t>(magnitude);
    if (negative)
        value = 0u - value;
    // Larger values wrap: "40000" becomes -25536 and "$FFFF" becomes -1.
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

} // namespace kronvel
