#include "platform/screen_place.h"

#include <algorithm>

namespace kronvel {
namespace {

// One edge's way: the start moved as little as it takes to put [start, start + size) inside
// [from, from + room), the start first when it does not fit.
int Into(int start, int size, int from, int room) {
    return std::max(from, std::min(start, from + room - size));
}

} // namespace

bool WhollyIn(const ScreenRect& place, const ScreenRect& area) {
    return place.X >= area.X && place.Y >= area.Y && place.X + place.W <= area.X + area.W &&
           place.Y + place.H <= area.Y + area.H;
}

ScreenRect MovedInto(const ScreenRect& place, const ScreenRect& area) {
    return {Into(place.X, place.W, area.X, area.W), Into(place.Y, place.H, area.Y, area.H), place.W,
            place.H};
}

ScreenRect Regrown(const ScreenRect& before, int w, int h, const ScreenRect& area) {
    if (!WhollyIn(before, area))
        return {before.X, before.Y, w, h};
    const bool nearerRight = area.X + area.W - (before.X + before.W) < before.X - area.X;
    const bool nearerBottom = area.Y + area.H - (before.Y + before.H) < before.Y - area.Y;
    const ScreenRect kept{nearerRight ? before.X + before.W - w : before.X,
                          nearerBottom ? before.Y + before.H - h : before.Y, w, h};
    return MovedInto(kept, area);
}

} // namespace kronvel
