#include "platform/x11/desktop/toolkit_home.h"

#include <FL/Fl.H>

#include <cstdlib>

namespace kronvel {

ToolkitHome::ToolkitHome() {
    const char* given = std::getenv("HOME");
    if (!given || !*given) {
        return; // nothing to name the config directory by
    }
    user = given;
    // A relative XDG_CONFIG_HOME is none: the XDG rules ignore it.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string base = config && *config == '/' ? config : user + "/.config";
    named = base + "/kronvel";
    away = setenv("HOME", named.c_str(), 1) == 0;
    if (!away)
        named.clear();
}

void ToolkitHome::Leave() {
    if (away) {
        setenv("HOME", user.c_str(), 1);
        away = false;
    }
}

void ReadToolkitOptions() {
    const ToolkitHome home;
    Fl::option(Fl::OPTION_VISIBLE_FOCUS);
}

} // namespace kronvel
