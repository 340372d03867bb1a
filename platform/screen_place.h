#pragma once
// Internal: where a window of ours stands on the screen when it opens or takes a new size, the
// same on both backends. The bar stands exactly at its place, off the screen too; at a change of
// the desktop's scale a bar or dialog that was wholly on the screen stays wholly on it, and a
// dialog opens wholly on the screen as far as it fits.

namespace kronvel {

// A rectangle in screen pixels.
struct ScreenRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const ScreenRect&) const = default;
};

bool WhollyIn(const ScreenRect& place, const ScreenRect& area);

// The place moved, as little as it takes, to lie wholly in `area`; one larger than the area
// keeps its top left corner in it.
ScreenRect MovedInto(const ScreenRect& place, const ScreenRect& area);

// Where a window at `before` stands at its new size w x h. Wholly in `area` before, it keeps
// the corner nearest to the area's edges (the right edge of one at the right of the screen, the
// bottom of one at the bottom) and stays wholly in the area as far as it fits. Anywhere else it
// keeps its top left corner.
ScreenRect Regrown(const ScreenRect& before, int w, int h, const ScreenRect& area);

} // namespace kronvel
