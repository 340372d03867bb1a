/*
 * Searches a chooser window's widget tree for its first menu button, then rewrites the first entry
 * that spells the toolkit's home so that it names the user's.
 */
#include "platform/x11/dialogs/chooser_home.h"

#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>

#include <string_view>

namespace kronvel {
namespace {

// Goes depth first in child order, so a button nested in an earlier group wins over a later
// sibling.
Fl_Menu_Button* Favorites(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (auto* menu = dynamic_cast<Fl_Menu_Button*>(child))
            return menu;
        if (Fl_Group* inner = child->as_group())
            if (Fl_Menu_Button* menu = Favorites(*inner))
                return menu;
    }
    return nullptr;
}

} // namespace

// The chooser opens the directory an entry names by the entry's text.
void ListUsersHome(Fl_Window& chooser, const ToolkitHome& home) {
    Fl_Menu_Button* favorites = Favorites(chooser);
    if (!favorites || home.Named().empty())
        return;
    // size() also counts the entry that ends the menu, whose text is null.
    for (int i = 0; i < favorites->size(); ++i) {
        const char* text = favorites->text(i);
        if (text && std::string_view(text) == home.Named()) {
            favorites->replace(i, home.Users().c_str());
            return;
        }
    }
}

} // namespace kronvel
