#include "platform/native_resources.h"

#include <map>
#include <memory>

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

Fl_Pixmap* FindBitmap(uint16_t id) {
    static std::map<uint16_t, std::unique_ptr<Fl_Pixmap>> made;
    if (const auto found = made.find(id); found != made.end()) {
        return found->second.get();
    }
    for (const BitmapResource& bitmap : Table().Bitmaps) {
        if (bitmap.Id == id) {
            return made.emplace(id, std::make_unique<Fl_Pixmap>(bitmap.Xpm)).first->second.get();
        }
    }
    return nullptr;
}

uint16_t IconBitmapId() {
    return Table().IconBitmap;
}

} // namespace kronvel
