// Pens and brushes: plain records behind 16-bit handles; the stock ones are made on first use.
#include "platform/x11/desktop/gdi_objects.h"
#include "platform/gdi.h"
#include "platform/handle_table.h"

#include <unordered_map>

namespace kronvel {
namespace {

// Pens and brushes share one table, so a handle names one or the other and Kind tells which. The
// map leads from a stock object's number to its handle, so that repeated requests get the same
// one.
struct Objects {
    HandleTable<GdiObject> table;
    std::unordered_map<int, HGDIOBJ> stock;
};

Objects& TheObjects() {
    static Objects objects;
    return objects;
}

} // namespace

const GdiObject* FindGdiObject(HGDIOBJ handle) {
    return TheObjects().table.Find(handle);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    // Only solid pens are made; another style gives 0, which SelectObject then refuses.
    if (style != PS_SOLID) {
        return 0;
    }
    return TheObjects().table.Add({GdiObject::Type::Pen, colour, width, false, false});
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return TheObjects().table.Add({GdiObject::Type::Brush, colour, 0, false, false});
}

HGDIOBJ GetStockObject(int object) {
    auto& objects = TheObjects();
    if (const auto found = objects.stock.find(object); found != objects.stock.end()) {
        return found->second;
    }
    GdiObject made;
    switch (object) {
    case WHITE_BRUSH:
        made = {GdiObject::Type::Brush, RGB(255, 255, 255), 0, false, true};
        break;
    case NULL_BRUSH:
        made = {GdiObject::Type::Brush, 0, 0, true, true};
        break;
    case BLACK_PEN:
        made = {GdiObject::Type::Pen, RGB(0, 0, 0), 1, false, true};
        break;
    default:
        // Returns before anything is stored, so an unknown number takes up neither a handle nor a
        // map entry.
        return 0;
    }
    return objects.stock[object] = objects.table.Add(made);
}

bool DeleteObject(HGDIOBJ object) {
    auto& table = TheObjects().table;
    const GdiObject* found = table.Find(object);
    if (!found) {
        return false;
    }
    // A stock object counts as deleted but stays, since the map would otherwise go on handing out
    // a handle that names nothing.
    if (!found->Stock) {
        table.Remove(object);
    }
    return true;
}

} // namespace kronvel
