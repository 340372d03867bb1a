// What kronvel.exe carries for the system: the icon group 1800, the logo's picture, and the
// application manifest.
#include "platform/resources.h"
#include "platform/win32/desktop/bitmaps.h"
#include "platform/win32/system/text.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvel::test {
namespace {

// Wine's drive Z: is the machine's root.
std::wstring ProgramFile() {
    std::wstring path = L"Z:" + Widen(KRONVEL_BINARY_DIR "/kronvel.exe");
    // The build directory comes with forward slashes, and LoadLibraryExW wants backslashes in a
    // path.
    for (wchar_t& c : path) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return path;
}

// The picture, drawn on black: 0x00RRGGBB by row.
std::vector<uint32_t> PixelsOf(::HICON icon, ::HBITMAP bitmap) {
    BITMAPINFO info{};
    // The negative height puts the top row first, so pixel (x, y) is at y * 32 + x; at 32 bits a
    // pixel the rows need no padding.
    info.bmiHeader = {sizeof info.bmiHeader, 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    ::HDC screen = ::GetDC(nullptr);
    ::HDC target = CreateCompatibleDC(screen);
    ::HBITMAP canvas = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const ::HGDIOBJ previous = ::SelectObject(target, canvas);
    // An icon is drawn through its mask, so its transparent pixels leave the new canvas's zeroes,
    // which are black. Without an icon the bitmap is copied as it is.
    if (icon) {
        DrawIconEx(target, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    } else {
        ::HDC source = CreateCompatibleDC(screen);
        const ::HGDIOBJ old = ::SelectObject(source, bitmap);
        BitBlt(target, 0, 0, 32, 32, source, 0, 0, SRCCOPY);
        ::SelectObject(source, old);
        DeleteDC(source);
    }
    // GDI may hold drawing calls back in a batch, so they are finished before the bits are read
    // directly.
    GdiFlush();
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                                 static_cast<const uint32_t*>(bits) + 32 * 32);
    // The top byte is no part of the colour and may differ between the two ways of drawing, so it
    // is cleared before pictures are compared.
    for (uint32_t& pixel : pixels) {
        pixel &= 0x00FFFFFF;
    }
    ::SelectObject(target, previous);
    ::DeleteObject(canvas);
    DeleteDC(target);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// The program is loaded as data only, so none of its code runs. Its icon and the bitmap from the
// resources registered here go through the same canvas and must match in every pixel.
TEST(ProgramFile, CarriesTheLogoAsIconGroup1800AndItsManifest) {
    const std::wstring path = ProgramFile();
    ::HMODULE program = LoadLibraryExW(path.c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << Narrow(path);

    auto* icon = static_cast<::HICON>(
        LoadImageW(program, MAKEINTRESOURCEW(1800), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    UseResources(KronvelResources());
    ::HBITMAP logo = FindBitmap(1400);
    ASSERT_NE(logo, nullptr);
    const std::vector<uint32_t> picture = PixelsOf(nullptr, logo);
    // Row 3, column 4: full red and green without blue.
    EXPECT_EQ(picture[3 * 32 + 4], 0xFFFF00u) << "the logo's yellow K";
    EXPECT_EQ(PixelsOf(icon, nullptr), picture);
    DestroyIcon(icon);

    ::HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "the manifest";
    const auto* text = static_cast<const char*>(LockResource(LoadResource(program, found)));
    // A resource has no terminating zero, so its length comes from its size.
    const std::string manifest(text, SizeofResource(program, found));
    EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAwareness"), std::string::npos);
    FreeLibrary(program);
}

} // namespace
} // namespace kronvel::test
