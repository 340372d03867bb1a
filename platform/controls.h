#pragma once
// A push button made by code, with a place and a size.
#include "platform/window.h"

#include <cstdint>
#include <string_view>

namespace kronvel {

// A "BorBtn" push button made by code. Where bitmaps id + 1000 (normal), + 3000 (pressed) and
// + 5000 (focused) exist it shows them at their size; a click sends the command of its id.
class Button : public Window {
  public:
    Button(Window* parent, uint16_t id, std::string_view title, int x, int y, int w, int h,
           bool isDefault);

    std::string_view ClassName() const override { return "BorBtn"; }
};

} // namespace kronvel
