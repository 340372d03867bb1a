// The bar's own pixels on the screen: border, sunken panel, class background, buttons.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/bar_look.h"

namespace kronvel::e2e {
namespace {

class BarLook : public BarTest {};

TEST_F(BarLook, PixelsMatchTheDrawingOutsideTheText) {
    ASSERT_FALSE(StartBar().empty());
    ExpectTheDrawnBar(WaitForDrawnBar({4, 4, 370, 23}));
}

} // namespace
} // namespace kronvel::e2e
