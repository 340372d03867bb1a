#pragma once
// Pixels read back from the screen, as every test reads them: from the X server, or from the
// system's own screen under Wine.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace kronvel::test {

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << int(colour.R) << "," << int(colour.G) << "," << int(colour.B);
}

// W x H pixels, row by row from the top.
struct Picture {
    int W = 0, H = 0;
    std::vector<Rgb> Pixels;
    Rgb At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(W) + std::size_t(x)]; }
};

// For a look by eye: the picture as a 32-bit BMP file.
inline void SaveBmp(const Picture& picture, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    const uint32_t size = uint32_t(picture.Pixels.size() * 4);
    const uint32_t header[] = {
        size + 54, 0, 54, 40, uint32_t(picture.W), uint32_t(-picture.H), 1 | 32 << 16, 0, size,
        0,         0, 0,  0};
    file.write("BM", 2);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    for (const Rgb& pixel : picture.Pixels) {
        const char bgra[] = {char(pixel.B), char(pixel.G), char(pixel.R), 0};
        file.write(bgra, 4);
    }
}

} // namespace kronvel::test
