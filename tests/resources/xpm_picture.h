#pragma once
// An XPM picture read back from its data, one colour name per pixel, for looking at in tests.
#include <string>
#include <vector>

namespace kronvel {

struct XpmPicture {
    int Width = 0, Height = 0, Colours = 0;
    std::vector<std::vector<std::string>> Pixels; // "#RRGGBB", by row then column

    const std::string& At(int x, int y) const { return Pixels[y][x]; }
};

// Fails the calling test when the data is not a well-formed single-character XPM.
XpmPicture ReadXpm(const char* const* xpm);

} // namespace kronvel
