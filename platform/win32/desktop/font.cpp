/*
 * Picks the largest bold font that fits the bar at a given scale. SystemFont answers from its
 * cache, or has MakeFont try heights downwards until Fits accepts one.
 */
#include "platform/win32/desktop/font.h"

#include <iterator>
#include <map>

namespace kronvel {
namespace {

constexpr wchar_t LongLine[] = L"Wednesday, September 30 - 12:05 AM 24102345 23890123";
// Both ends count, so the line has 297 pixels and the cell below 17 rows, each times the scale.
constexpr int LineRoom = 304 - 8 + 1;
constexpr int CellRoom = 19 - 3 + 1;

// Measured rather than fixed: the face's widths differ between systems (Windows' own Tahoma,
// Wine's, or the face a system without it puts in its place).
bool Fits(::HDC screen, ::HFONT font, int scale) {
    const ::HGDIOBJ previous = ::SelectObject(screen, font);
    SIZE line{};
    TEXTMETRICW cell{};
    const bool measured =
        GetTextExtentPoint32W(screen, LongLine, int(std::size(LongLine) - 1), &line) &&
        GetTextMetricsW(screen, &cell);
    ::SelectObject(screen, previous);
    return measured && line.cx <= LineRoom * scale && cell.tmHeight <= CellRoom * scale;
}

::HFONT MakeFont(int scale) {
    ::HDC screen = ::GetDC(nullptr);
    ::HFONT font = nullptr;
    // Scale 2 tries 22 down to 12. Each rejected font is deleted before the next; if none fits,
    // the last one made is returned.
    for (int height = 11 * scale; height >= 6 * scale; --height) {
        if (font) {
            ::DeleteObject(font);
        }
        // A negative height asks for the characters' height, not the cell's.
        font = CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           VARIABLE_PITCH | FF_SWISS, L"Tahoma");
        if (font && Fits(screen, font, scale)) {
            break;
        }
    }
    ::ReleaseDC(nullptr, screen);
    return font;
}

} // namespace

::HFONT SystemFont(int scale) {
    static std::map<int, ::HFONT> made;
    const auto found = made.find(scale);
    // A null result is stored too and not tried again.
    return found != made.end() ? found->second : made[scale] = MakeFont(scale);
}

} // namespace kronvel
