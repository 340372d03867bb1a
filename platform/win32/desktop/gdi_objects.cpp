// Pens and brushes: real GDI objects behind 16-bit handles; the stock ones are the system's.
#include "platform/gdi.h"
#include "platform/handle_table.h"
#include "platform/win32/desktop/gdi_native.h"

#include <unordered_map>

namespace kronvel {
namespace {

struct GdiObject {
    ::HGDIOBJ Native = nullptr;
    bool Stock = false; // the system's: deleting it does nothing
};

struct Objects {
    HandleTable<GdiObject> table;
    std::unordered_map<int, HGDIOBJ> stock;

    // 0 when the system could not make it.
    HGDIOBJ Add(const GdiObject& object) { return object.Native ? table.Add(object) : 0; }
};

Objects& TheObjects() {
    static Objects objects;
    return objects;
}

} // namespace

::HGDIOBJ NativeObject(HGDIOBJ object) {
    const GdiObject* found = TheObjects().table.Find(object);
    return found ? found->Native : nullptr;
}

HGDIOBJ HandleOfObject(::HGDIOBJ native) {
    for (const auto& [handle, object] : TheObjects().table) {
        if (object.Native == native) {
            return handle;
        }
    }
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    return TheObjects().Add({::CreatePen(style, width, colour), false});
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return TheObjects().Add({::CreateSolidBrush(colour), false});
}

// Our stock numbers are the system's own.
HGDIOBJ GetStockObject(int object) {
    auto& objects = TheObjects();
    if (const auto found = objects.stock.find(object); found != objects.stock.end()) {
        return found->second;
    }
    const HGDIOBJ made = objects.Add({::GetStockObject(object), true});
    if (made) {
        objects.stock[object] = made;
    }
    return made;
}

bool DeleteObject(HGDIOBJ object) {
    auto& table = TheObjects().table;
    const GdiObject* found = table.Find(object);
    if (!found) {
        return false;
    }
    if (!found->Stock) {
        ::DeleteObject(found->Native);
        table.Remove(object);
    }
    return true;
}

} // namespace kronvel
