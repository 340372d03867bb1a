/*
 * Fills in a push button's attributes when the object is made; a bitmap found for its id overrides
 * the size asked for.
 */
#include "platform/controls.h"

#include "platform/resource_lookup.h"
#include "platform/styles.h"

namespace kronvel {

Button::Button(Window* parent, uint16_t id, std::string_view title, int x, int y, int w, int h,
               bool isDefault)
    : Window(parent, title) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP |
                 (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    Attr.X = int16_t(x);
    Attr.Y = int16_t(y);
    Attr.W = int16_t(w);
    Attr.H = int16_t(h);
    Attr.Id = id;
    // A button with pictures takes their size, whatever it was made with.
    int pictureW = 0, pictureH = 0;
    // Id 1 looks for bitmap 1001; when that is found, its width and height replace w and h.
    if (BitmapSize(uint16_t(id + 1000), pictureW, pictureH)) {
        Attr.W = int16_t(pictureW);
        Attr.H = int16_t(pictureH);
    }
}

} // namespace kronvel
