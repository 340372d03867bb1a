#pragma once
// Text whose characters take more than one byte, for the tests of limits counted in bytes.
#include <string>

namespace kronvel::test {

// "é" is two bytes of UTF-8.
inline std::string Accents(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "é";
    return text;
}

} // namespace kronvel::test
