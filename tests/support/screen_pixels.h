#pragma once
// Pixels read back from the screen, for the desktop tests of every backend.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kronvel::test {

struct Rgb {
    uint8_t R, G, B;
    bool operator==(const Rgb&) const = default;
};

// An image of w x h screen pixels, row by row.
struct Pixels {
    int W = 0, H = 0;
    std::vector<Rgb> Data;
    Rgb At(int x, int y) const { return Data[std::size_t(y) * W + x]; }
};

} // namespace kronvel::test
