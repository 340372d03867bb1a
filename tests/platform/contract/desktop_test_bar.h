#pragma once
// The bar as the program draws it, for the desktop tests of every backend: a 370 x 23 popup of
// the bar's light grey class background whose paint step draws the frame and the line, each
// through a drawing context of its own.
#include "platform/gdi.h"
#include "platform/styles.h"
#include "platform/window.h"
#include "tests/support/picture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kronvel::test {

inline const char* const LongLine = "Wednesday, September 30 - 12:05 AM 24102345 23890123";
inline const char* const ShortLine = "Friday, May 3 - 10:15 AM 15234 1020";

// A solid picture in XPM form.
struct SolidXpm {
    SolidXpm(int w, int h, const char* colour)
        : lines{std::to_string(w) + " " + std::to_string(h) + " 1 1",
                std::string("x c ") + colour} {
        lines.resize(2 + std::size_t(h), std::string(std::size_t(w), 'x'));
        for (const auto& line : lines) {
            pointers.push_back(line.c_str());
        }
    }
    std::vector<std::string> lines;
    std::vector<const char*> pointers;
};

inline void DrawFrame(HWND window) {
    const HDC dc = GetDC(window);
    const HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
    const HPEN dark = CreatePen(PS_SOLID, 1, RGB(100, 100, 100));
    const HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    const HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(dc, hollow);
    SelectObject(dc, black);
    Rectangle(dc, 0, 0, 370, 23);
    SelectObject(dc, dark);
    MoveTo(dc, 4, 20);
    LineTo(dc, 4, 2);
    LineTo(dc, 306, 2);
    SelectObject(dc, white);
    LineTo(dc, 306, 20);
    LineTo(dc, 4, 20);
    ReleaseDC(window, dc);
    DeleteObject(dark);
    DeleteObject(white);
    DeleteObject(black);
}

inline void DrawLine(HWND window, const char* text) {
    const HDC dc = GetDC(window);
    const HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    Rectangle(dc, 5, 3, 305, 19);
    SetBkColor(dc, RGB(192, 192, 192));
    TextOut(dc, 8, 3, text, int(std::strlen(text)));
    ReleaseDC(window, dc);
    DeleteObject(brush);
    DeleteObject(pen);
}

class TestBar : public Window {
  public:
    TestBar(const char* title, int x, int y) : Window(nullptr, title) {
        Attr.Style = WS_POPUP;
        Attr.X = int16_t(x);
        Attr.Y = int16_t(y);
        Attr.W = 370;
        Attr.H = 23;
    }
    ~TestBar() override {
        if (destroyed) {
            *destroyed = true;
        }
    }
    bool CanClose() override { return mayClose; }

    std::string line = LongLine;
    bool mayClose = true;
    bool* destroyed = nullptr;

  protected:
    std::string_view ClassName() const override { return "TestBar"; }
    void DescribeClass(WindowClass& windowClass) override {
        Window::DescribeClass(windowClass);
        windowClass.Background = CreateSolidBrush(RGB(192, 192, 192));
    }
    void Paint(HDC) override {
        DrawFrame(HWindow);
        DrawLine(HWindow, line.c_str());
    }
};

// The first pixel of a picture of the bar that breaks its pixel table, as "(x, y)", or empty.
// Text may show only inside its room, from x 8 to 304 and rows 3 to 19; textSeen tells whether
// it did.
inline std::string PixelTableFault(const Picture& bar, bool& textSeen) {
    constexpr Rgb Black{0, 0, 0}, DarkGrey{100, 100, 100}, White{255, 255, 255},
        LightGrey{192, 192, 192};
    textSeen = false;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 370; ++x) {
            const Rgb pixel = bar.At(x, y);
            bool right = pixel == LightGrey;
            if (y == 0 || y == 22 || x == 0 || x == 369) {
                right = pixel == Black;
            } else if ((x == 4 && y >= 3 && y <= 20) || (y == 2 && x >= 4 && x <= 305)) {
                right = pixel == DarkGrey;
            } else if ((x == 306 && y >= 2 && y <= 19) || (y == 20 && x >= 5 && x <= 306)) {
                right = pixel == White;
            } else if (!right && x >= 8 && x <= 304 && y >= 3 && y <= 19) {
                right = textSeen = true;
            }
            if (!right) {
                char where[32];
                std::snprintf(where, sizeof where, "(%d, %d)", x, y);
                return where;
            }
        }
    }
    return {};
}

} // namespace kronvel::test
