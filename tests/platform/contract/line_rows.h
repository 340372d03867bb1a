#pragma once
// How tall the bar's line shows, in a picture of the bar at the scale N from either build's tests.

namespace kronvel::test {

// Whether row y of the line's room, 5 to 304 of the design across, shows anything but the
// ground colour.
template <class Picture, class Colour>
bool ShowsText(const Picture& bar, int n, int y, const Colour& ground) {
    for (int x = 5 * n; x < 305 * n; ++x)
        if (!(bar.At(x, y) == ground))
            return true;
    return false;
}

// Rows of the line's room, 3 to 19 of the design, that show anything but the ground colour.
template <class Picture, class Colour>
int LineRows(const Picture& bar, int n, const Colour& ground) {
    int rows = 0;
    for (int y = 3 * n; y < 20 * n; ++y)
        rows += ShowsText(bar, n, y, ground) ? 1 : 0;
    return rows;
}

// The first and the last of those rows; -1 for both when none shows.
struct LineSpan {
    int First = -1, Last = -1;
};
template <class Picture, class Colour>
LineSpan LineSpanOf(const Picture& bar, int n, const Colour& ground) {
    LineSpan span;
    for (int y = 3 * n; y < 20 * n; ++y)
        if (ShowsText(bar, n, y, ground)) {
            span.First = span.First < 0 ? y : span.First;
            span.Last = y;
        }
    return span;
}

} // namespace kronvel::test
