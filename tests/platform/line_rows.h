#pragma once
// How tall the bar's line shows, in a picture of the bar at the scale N from either build's tests.

namespace kronvel::test {

// Rows of the line's room, 3 to 19 of the design, that show anything but the ground colour.
template <class Picture, class Colour>
int LineRows(const Picture& bar, int n, const Colour& ground) {
    int rows = 0;
    for (int y = 3 * n; y < 20 * n; ++y) {
        bool text = false;
        for (int x = 5 * n; x < 305 * n && !text; ++x)
            text = !(bar.At(x, y) == ground);
        rows += text ? 1 : 0;
    }
    return rows;
}

} // namespace kronvel::test
