// The pictures come as XPM data: a line "width height colours characters-per-pixel", one line
// per colour ("key c #RRGGBB"), then one line per row of keys.
#include "platform/win32/desktop/bitmaps.h"

#include "platform/resource_lookup.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kronvel {
namespace {

struct Picture {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels; // 0xAARRGGBB, by row then column
};

// Searches only past the key, so a key that holds " c " itself is not taken for the colour mark.
// The line must be at least keyLength long, which ReadPicture checks first.
bool ReadColour(const char* line, std::size_t keyLength, uint32_t& colour) {
    const char* spec = std::strstr(line + keyLength, " c ");
    unsigned rgb = 0;
    int end = 0;
    // The count in `end` refuses short colours: "#FF8000" straight after the mark ends at 7,
    // "#FFF" at 4. A name such as "None" fails at the "#".
    if (!spec || std::sscanf(spec + 3, " #%6x%n", &rgb, &end) != 1 || end < 7) {
        return false;
    }
    // The top byte makes the pixel opaque: 0xFF8000 becomes 0xFFFF8000.
    colour = 0xFF000000 | rgb;
    return true;
}

// On false the picture may be half filled, so the caller must drop it.
bool ReadPicture(const char* const* xpm, Picture& picture) {
    int colours = 0, keyLength = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &picture.Width, &picture.Height, &colours, &keyLength) !=
            4 ||
        picture.Width <= 0 || picture.Height <= 0 || keyLength <= 0) {
        return false;
    }
    const auto length = std::size_t(keyLength);
    std::map<std::string, uint32_t> palette;
    for (int i = 1; i <= colours; ++i) {
        uint32_t colour = 0;
        if (std::strlen(xpm[i]) < length || !ReadColour(xpm[i], length, colour)) {
            return false;
        }
        // A key given twice keeps its last colour.
        palette[std::string(xpm[i], length)] = colour;
    }
    for (int y = 0; y < picture.Height; ++y) {
        const char* row = xpm[1 + colours + y];
        // The exact length keeps each key lookup below inside the row: 32 pixels of 2 characters
        // need 64.
        if (std::strlen(row) != length * std::size_t(picture.Width)) {
            return false;
        }
        for (int x = 0; x < picture.Width; ++x) {
            const auto found = palette.find(std::string(row + length * std::size_t(x), length));
            if (found == palette.end()) {
                return false;
            }
            picture.Pixels.push_back(found->second);
        }
    }
    return true;
}

::HBITMAP MakeBitmap(const Picture& picture) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height; // top-down, as the rows come
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ::HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        // Rows of 32-bit pixels need no padding, so the whole picture goes over in one copy.
        std::memcpy(bits, picture.Pixels.data(), picture.Pixels.size() * sizeof(uint32_t));
    }
    return bitmap;
}

// Every pixel shows: the mask is clear throughout.
::HICON MakeIcon(::HBITMAP colour) {
    const SIZE size = BitmapExtent(colour);
    // Rows of a one-bit mask are padded to 16 bits: a width of 32 takes 4 bytes a row, 33 takes 6.
    const std::vector<uint8_t> clear(std::size_t((size.cx + 15) / 16 * 2 * size.cy), 0);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = CreateBitmap(size.cx, size.cy, 1, 1, clear.data());
    info.hbmColor = colour;
    ::HICON icon = info.hbmMask ? CreateIconIndirect(&info) : nullptr;
    // The icon holds its own copies of both bitmaps, so the mask can go, and the colour bitmap
    // stays with the cache of FindBitmap.
    if (info.hbmMask) {
        ::DeleteObject(info.hbmMask);
    }
    return icon;
}

} // namespace

::HBITMAP FindBitmap(uint16_t id) {
    // The handles belong to this cache, so callers must not delete them. A failure is not stored
    // and is tried again at the next call.
    static std::map<uint16_t, ::HBITMAP> made;
    if (const auto found = made.find(id); found != made.end()) {
        return found->second;
    }
    const BitmapResource* resource = FindBitmapResource(id);
    Picture picture;
    if (!resource || !ReadPicture(resource->Xpm, picture)) {
        return nullptr;
    }
    ::HBITMAP bitmap = MakeBitmap(picture);
    return bitmap ? made[id] = bitmap : nullptr;
}

SIZE BitmapExtent(::HBITMAP bitmap) {
    BITMAP described{};
    // If the call fails, the zeroed struct yields an extent of 0 x 0.
    GetObjectW(bitmap, sizeof described, &described);
    return {described.bmWidth, described.bmHeight};
}

::HICON FindIcon(uint16_t id) {
    static std::map<uint16_t, ::HICON> made;
    if (const auto found = made.find(id); found != made.end()) {
        return found->second;
    }
    ::HBITMAP bitmap = FindBitmap(id);
    ::HICON icon = bitmap ? MakeIcon(bitmap) : nullptr;
    return icon ? made[id] = icon : nullptr;
}

} // namespace kronvel
