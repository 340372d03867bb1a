#pragma once
// The desktop's scale set as a desktop sets it, and pictures compared across scales.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <string>

namespace kronvel::e2e {

// The desktop's setting as GNOME, KDE and Xfce write it; 0 takes it away.
inline void SetDesktopDpi(int dpi) {
    if (dpi)
        Shell("echo 'Xft.dpi: " + std::to_string(dpi) + "' | xrdb -nocpp -merge");
    else
        Shell("xprop -root -remove RESOURCE_MANAGER");
}

// The pixels of a picture N times as large that are not their design pixel, outside what `skip`
// names by its design place; the first few are reported.
template <typename Skip>
int PixelsNotEnlarged(const Picture& enlarged, const Picture& design, int n, Skip skip) {
    int wrong = 0;
    for (int y = 0; y < enlarged.H; ++y)
        for (int x = 0; x < enlarged.W; ++x)
            if (!skip(x / n, y / n) && enlarged.At(x, y) != design.At(x / n, y / n) &&
                ++wrong <= 10)
                ADD_FAILURE() << "at " << n << "x pixel (" << x << ", " << y
                              << ") is not its design pixel";
    return wrong;
}

} // namespace kronvel::e2e
