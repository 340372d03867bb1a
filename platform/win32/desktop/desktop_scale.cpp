/*
 * Turns design pixels into device pixels by a whole factor N. ScaleOf finds the factor through the
 * top-level window, where TakeScale leaves it as a window property until ForgetScale removes it.
 * PaintScaled lets a control draw into a DesignPicture, then stretches the result onto the target,
 * clipped to the pixels that were really drawn.
 */
#include "platform/win32/desktop/desktop_scale.h"

#include "platform/scale.h"
#include "platform/styles.h"
#include "platform/window.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace kronvel {
namespace {

constexpr const wchar_t* ScaleProperty = L"Kronvel.Scale";

// A colour that no drawing of ours uses: the pixels that keep it were not drawn.
constexpr COLORREF Untouched = RGB(1, 2, 3);
// The same colour in the bitmap's order: a COLORREF keeps red in its low byte, a 32-bit pixel
// keeps blue there.
constexpr uint32_t UntouchedPixel = 0x010203;

// A control's picture at its design size, as 32-bit pixels that can be read back.
class DesignPicture {
  public:
    // A failure at either step leaves Made false, and the picture must not be used.
    DesignPicture(int w, int h) : W(w), H(h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<const uint32_t*>(pixels);
        dc = bitmap ? ::CreateCompatibleDC(nullptr) : nullptr;
        if (!dc)
            return;
        previous = ::SelectObject(dc, bitmap);
        const RECT all{0, 0, w, h};
        ::SetDCBrushColor(dc, Untouched);
        ::FillRect(dc, &all, static_cast<::HBRUSH>(::GetStockObject(DC_BRUSH)));
    }
    ~DesignPicture() {
        // The bitmap is deselected first, since one still selected in a context cannot be deleted.
        if (dc) {
            ::SelectObject(dc, previous);
            ::DeleteDC(dc);
        }
        if (bitmap)
            ::DeleteObject(bitmap);
    }
    DesignPicture(const DesignPicture&) = delete;
    DesignPicture& operator=(const DesignPicture&) = delete;

    bool Made() const { return dc && bits; }
    ::HDC Dc() const { return dc; }

    // The N x N blocks of the drawn pixels, at (x, y) of the target, as one region.
    ::HRGN DrawnBlocks(int n, int x, int y) const {
        std::vector<RECT> runs;
        for (int row = 0; row < H; ++row) {
            const uint32_t* line = bits + std::size_t(row) * std::size_t(W);
            for (int column = 0; column < W;) {
                // The top byte is no part of the colour, so it is masked off before comparing.
                if ((line[column] & 0xFFFFFF) == UntouchedPixel) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < W && (line[column] & 0xFFFFFF) != UntouchedPixel)
                    ++column;
                // One rectangle per run keeps the region small: with x 10 and N 2, columns 3 and 4
                // become 16 to 20, the right edge left out.
                runs.push_back({x + first * n, y + row * n, x + column * n, y + (row + 1) * n});
            }
        }
        // ExtCreateRegion wants the header and the rectangles in one block.
        std::vector<uint8_t> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
        auto* region = reinterpret_cast<RGNDATA*>(data.data());
        region->rdh.dwSize = sizeof(RGNDATAHEADER);
        region->rdh.iType = RDH_RECTANGLES;
        region->rdh.nCount = DWORD(runs.size());
        region->rdh.rcBound = {x, y, x + W * n, y + H * n};
        std::memcpy(region->Buffer, runs.data(), runs.size() * sizeof(RECT));
        return ::ExtCreateRegion(nullptr, DWORD(data.size()), region);
    }

    const int W, H;

  private:
    ::HBITMAP bitmap = nullptr;
    const uint32_t* bits = nullptr;
    ::HDC dc = nullptr;
    ::HGDIOBJ previous = nullptr;
};

} // namespace

int ScaleOf(::HWND window) {
    const ::HWND root = window ? ::GetAncestor(window, GA_ROOT) : nullptr;
    if (!root)
        return 1;
    // A scale taken from WM_DPICHANGED wins over the window's DPI; zero means that the property is
    // not there.
    if (const auto taken = reinterpret_cast<intptr_t>(::GetPropW(root, ScaleProperty)))
        return int(taken);
    return WholeScale(int(::GetDpiForWindow(root)));
}

void TakeScale(::HWND topLevel, UINT dotsPerInch) {
    const auto scale = intptr_t(WholeScale(int(dotsPerInch)));
    ::SetPropW(topLevel, ScaleProperty, reinterpret_cast<HANDLE>(scale));
}

void ForgetScale(::HWND topLevel) {
    ::RemovePropW(topLevel, ScaleProperty);
}

RECT DevicePlace(const Window& window, int scale) {
    const auto& a = window.Attr;
    // At N = 2 a place of (10, 5) and size 20 x 8 gives a child (20, 10, 60, 26) and a top-level
    // window (10, 5, 50, 21).
    const int n = (a.Style & WS_CHILD) ? scale : 1;
    return {a.X * n, a.Y * n, a.X * n + a.W * scale, a.Y * n + a.H * scale};
}

void PaintScaled(::HDC target, const RECT& area, int scale,
                 const std::function<void(::HDC, const RECT&)>& draw) {
    if (scale <= 1) {
        draw(target, area);
        return;
    }
    // Rounded up so that the last partial block is covered: 101 device pixels at N = 2 take 51
    // design pixels.
    DesignPicture picture((area.right - area.left + scale - 1) / scale,
                          (area.bottom - area.top + scale - 1) / scale);
    if (!picture.Made())
        return;
    // GDI may batch its drawing, so it is flushed before DrawnBlocks reads the pixels straight
    // from memory.
    draw(picture.Dc(), {0, 0, picture.W, picture.H});
    ::GdiFlush();
    // What the drawing left untouched keeps what the window shows there, as at N = 1.
    const ::HRGN drawn = picture.DrawnBlocks(scale, area.left, area.top);
    // The clip and stretch mode are put back afterwards. RGN_AND narrows the clip that the target
    // already has, never widens it.
    const int saved = ::SaveDC(target);
    ::ExtSelectClipRgn(target, drawn, RGN_AND);
    ::SetStretchBltMode(target, COLORONCOLOR);
    ::StretchBlt(target, area.left, area.top, picture.W * scale, picture.H * scale, picture.Dc(), 0,
                 0, picture.W, picture.H, SRCCOPY);
    ::RestoreDC(target, saved);
    ::DeleteObject(drawn);
}

} // namespace kronvel
