#pragma once
// Internal: the record behind a pen or brush handle.
#include "platform/handles.h"

namespace kronvel {

struct GdiObject {
    enum class Type { Pen, Brush };
    Type Kind = Type::Pen;
    COLORREF Colour = 0;
    int Width = 1;
    bool Hollow = false; // the hollow brush fills nothing
    bool Stock = false;  // the system's: deleting it does nothing
};

// nullptr for a handle that names no pen or brush (any more).
const GdiObject* FindGdiObject(HGDIOBJ handle);

} // namespace kronvel
