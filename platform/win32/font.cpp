#include "platform/win32/font.h"

#include <iterator>

namespace kronvel {
namespace {

constexpr wchar_t LongLine[] = L"Wednesday, September 30 - 12:05 AM 24102345 23890123";
constexpr int LineRoom = 304 - 8 + 1;
constexpr int CellRoom = 19 - 3 + 1;

// Measured rather than fixed: the face's widths differ between systems (Windows' own Tahoma,
// Wine's, or the face a system without it puts in its place).
bool Fits(::HDC screen, ::HFONT font) {
    const ::HGDIOBJ previous = ::SelectObject(screen, font);
    SIZE line{};
    TEXTMETRICW cell{};
    const bool measured =
        GetTextExtentPoint32W(screen, LongLine, int(std::size(LongLine) - 1), &line) &&
        GetTextMetricsW(screen, &cell);
    ::SelectObject(screen, previous);
    return measured && line.cx <= LineRoom && cell.tmHeight <= CellRoom;
}

::HFONT MakeFont() {
    ::HDC screen = ::GetDC(nullptr);
    ::HFONT font = nullptr;
    for (int height = 11; height >= 6; --height) {
        if (font) {
            ::DeleteObject(font);
        }
        font = CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           VARIABLE_PITCH | FF_SWISS, L"Tahoma");
        if (font && Fits(screen, font)) {
            break;
        }
    }
    ::ReleaseDC(nullptr, screen);
    return font;
}

} // namespace

::HFONT SystemFont() {
    static const ::HFONT font = MakeFont();
    return font;
}

} // namespace kronvel
