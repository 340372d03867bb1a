// Pens and brushes: real GDI objects behind 16-bit handles; the stock ones are the system's.
#include "platform/gdi.h"
#include "platform/win32/gdi_native.h"

#include <unordered_map>

namespace kronvel {
namespace {

struct GdiObject {
    ::HGDIOBJ Native = nullptr;
    bool Stock = false; // the system's: deleting it does nothing
};

struct Objects {
    std::unordered_map<HGDIOBJ, GdiObject> table;
    std::unordered_map<int, HGDIOBJ> stock;
    // Starts at 1, because 0 stands for no object throughout.
    HGDIOBJ next = 1;

    HGDIOBJ Add(const GdiObject& object) {
        // A failed creation arrives here as null and leaves no entry behind.
        if (!object.Native) {
            return 0;
        }
        // Once the counter has wrapped it can meet 0 or a handle still in use. With 1 and 2 live
        // it steps over 0, 1 and 2 to 3; otherwise emplace would keep the old object under the
        // returned handle.
        while (next == 0 || table.contains(next)) {
            ++next;
        }
        table.emplace(next, object);
        return next++;
    }
};

Objects& TheObjects() {
    static Objects objects;
    return objects;
}

} // namespace

::HGDIOBJ NativeObject(HGDIOBJ object) {
    const auto& table = TheObjects().table;
    const auto found = table.find(object);
    return found == table.end() ? nullptr : found->second.Native;
}

// Searches the whole table by native object; one that was never added here, such as the system
// font, gives 0.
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
    // A failure is not remembered, so the next call asks the system again.
    if (made) {
        objects.stock[object] = made;
    }
    return made;
}

bool DeleteObject(HGDIOBJ object) {
    auto& table = TheObjects().table;
    const auto found = table.find(object);
    if (found == table.end()) {
        return false;
    }
    // A stock entry stays in the table, since the stock map goes on handing out its handle.
    if (!found->second.Stock) {
        ::DeleteObject(found->second.Native);
        table.erase(found);
    }
    return true;
}

} // namespace kronvel
