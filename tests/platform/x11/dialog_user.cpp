// The user in a dialog on the X server, through the user at an X display: the keyboard given to
// the dialog once, then keys and text typed where it is, as a person types.
#include "tests/platform/contract/dialog_user.h"

#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <iterator>

namespace kronvel::test {
namespace {

// xdotool's names of the keys, in the order of Key.
constexpr const char* KeyNames[] = {"Return", "Escape", "Tab", "space", "End",   "Home", "Right",
                                    "c",      "v",      "y",   "n",     "shift", "ctrl"};
static_assert(std::size(KeyNames) == std::size_t(Key::Control) + 1);

const char* NameOf(Key key) {
    return KeyNames[std::size_t(key)];
}

XWindow XWindowOf(const DialogUser& user) {
    return std::to_string(user.Window());
}

} // namespace

void DialogUser::Press(const std::vector<Stroke>& keys) const {
    std::string names;
    for (const Stroke& stroke : keys) {
        if (!names.empty())
            names += ' ';
        if (stroke.Held)
            names.append(NameOf(*stroke.Held)).append("+");
        names.append(NameOf(stroke.Pressed));
    }
    if (!test::Press(names))
        ADD_FAILURE() << "xdotool could not press " << names;
}

void DialogUser::Type(std::string_view text) const {
    if (!test::Type(std::string(text)))
        ADD_FAILURE() << "xdotool could not type " << text;
}

void DialogUser::Click(int x, int y) const {
    ClickInWindow(XWindowOf(*this), x, y);
}

void DialogUser::AskToClose() const {
    SendCloseRequest(XWindowOf(*this));
}

std::optional<std::vector<std::string>> DialogUser::Texts() const {
    return std::nullopt;
}

bool Play(std::string_view caption, const UserPart& part) {
    const std::string name(caption);
    const XWindow window = WaitForWindow(name);
    if (window.empty()) {
        ADD_FAILURE() << "no window shows the caption " << name;
        return false;
    }
    const bool focused = Focus(window);
    if (focused)
        part(DialogUser(std::stoul(window)));
    else
        ADD_FAILURE() << "the window " << name << " did not take the keyboard";
    if (focused && WaitForWindowGone(name, 10))
        return true;
    if (focused)
        ADD_FAILURE() << "the window " << name << " stayed open";
    SendCloseRequest(window);
    return false;
}

} // namespace kronvel::test
