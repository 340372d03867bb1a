// A bitmap button shows picture id + 1000 normally, id + 3000 pressed and id + 5000 focused;
// the focused face is the normal one. The icon is the logo's picture.
#include "resources/bitmaps.h"

#include "resources/bitmaps/about.xpm"
#include "resources/bitmaps/about_pressed.xpm"
#include "resources/bitmaps/banner.xpm"
#include "resources/bitmaps/close.xpm"
#include "resources/bitmaps/close_pressed.xpm"
#include "resources/bitmaps/logo.xpm"
#include "resources/bitmaps/setup.xpm"
#include "resources/bitmaps/setup_pressed.xpm"

namespace kronvel {
namespace {

constexpr BitmapResource Bitmaps[] = {
    {1400, logo_xpm},
    {1501, banner_xpm},
    {IconBitmapId, logo_xpm},
    // The three buttons: normal, pressed, focused.
    {1610, about_xpm},
    {1620, setup_xpm},
    {1630, close_xpm},
    {3610, about_pressed_xpm},
    {3620, setup_pressed_xpm},
    {3630, close_pressed_xpm},
    {5610, about_xpm},
    {5620, setup_xpm},
    {5630, close_xpm},
};

} // namespace

constinit const std::span<const BitmapResource> KronvelBitmaps = Bitmaps;

} // namespace kronvel
