/*
 * Makes an FLTK image at the first successful request for an id and returns that same image
 * afterwards; an id without a resource is not remembered and is looked up again.
 */
#include "platform/x11/desktop/bitmaps.h"

#include "platform/resource_lookup.h"

#include <map>
#include <memory>

namespace kronvel {

Fl_Pixmap* FindBitmap(uint16_t id) {
    static std::map<uint16_t, std::unique_ptr<Fl_Pixmap>> made;
    if (const auto found = made.find(id); found != made.end()) {
        return found->second.get();
    }
    const BitmapResource* bitmap = FindBitmapResource(id);
    if (!bitmap) {
        return nullptr;
    }
    return made.emplace(id, std::make_unique<Fl_Pixmap>(bitmap->Xpm)).first->second.get();
}

} // namespace kronvel
