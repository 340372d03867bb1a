/*
 * Keeps one table for the whole program and scans it in order, so the first of two equal names or
 * ids wins. The table holds spans, not the arrays behind them, so those arrays must outlive the
 * lookups.
 */
#include "platform/resource_lookup.h"

#include <cstdio>

namespace kronvel {
namespace {

ResourceTable& Table() {
    static ResourceTable table;
    return table;
}

} // namespace

void UseResources(const ResourceTable& table) {
    Table() = table;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    for (const DialogTemplate& dialog : Table().Dialogs) {
        if (dialog.Name == name) {
            return &dialog;
        }
    }
    return nullptr;
}

const BitmapResource* FindBitmapResource(uint16_t id) {
    for (const BitmapResource& bitmap : Table().Bitmaps) {
        if (bitmap.Id == id) {
            return &bitmap;
        }
    }
    return nullptr;
}

uint16_t IconBitmapId() {
    return Table().IconBitmap;
}

// An XPM picture begins with its width and height.
bool BitmapSize(uint16_t id, int& width, int& height) {
    const BitmapResource* bitmap = FindBitmapResource(id);
    // For an unknown id the test stops before Xpm is read, and width and height stay as they were.
    return bitmap && std::sscanf(bitmap->Xpm[0], "%d %d", &width, &height) == 2;
}

} // namespace kronvel
