#pragma once
// Resources are data: dialog templates, bitmaps in XPM form, and the icon. The program hands
// its table to the layer once, before the application runs.
#include <cstdint>
#include <span>
#include <string_view>

namespace kronvel {

struct ControlTemplate {
    int16_t Id;
    std::string_view
        Class; // "BorBtn", "BorCheck", "BorRadio", "BorShade", "Edit", "Static", "Button"
    std::string_view Text;
    int16_t X, Y, W, H; // dialog units
    uint32_t Style;     // WS_VISIBLE | WS_CHILD are implied
};

struct DialogTemplate {
    std::string_view Name;
    std::string_view Caption;
    std::string_view Class; // "BorDlg"
    int16_t X, Y, W, H;     // dialog units
    uint32_t Style;
    std::span<const ControlTemplate> Controls; // resource order: tab order
};

struct BitmapResource {
    uint16_t Id;
    const char* const* Xpm;
};

struct ResourceTable {
    std::span<const DialogTemplate> Dialogs;
    std::span<const BitmapResource> Bitmaps;
    uint16_t IconBitmap = 0; // the bitmap that serves as the window icon
};

void UseResources(const ResourceTable& table);

} // namespace kronvel
