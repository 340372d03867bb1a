#include "platform/scale.h"

#include <algorithm>

namespace kronvel {

// Adding 48 before the integer division rounds: 143 gives 191 / 96 = 1.
int WholeScale(int dotsPerInch) {
    constexpr int Base = 96;
    return std::max(1, (std::max(dotsPerInch, 0) + Base / 2) / Base);
}

} // namespace kronvel
