#pragma once
// The bar and its dialogs kept on the screen: where the program asks the window manager to put
// a window, and a bar started at a stored place.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/screen_scale.h"

#include <cstdlib>
#include <string>

namespace kronvel::e2e {

// The place of its top left corner that the program asked for the window, as its size hints
// give it to the window manager ("user specified location: X, Y").
inline Geometry AskedPlace(const std::string& window) {
    const std::string hints = Shell("xprop -id " + window + " WM_NORMAL_HINTS 2>/dev/null");
    const std::string key = "user specified location: ";
    Geometry asked{-99999, -99999, 0, 0};
    const auto at = hints.find(key);
    if (at != std::string::npos) {
        char* end = nullptr;
        asked.X = int(std::strtol(hints.c_str() + at + key.size(), &end, 10));
        asked.Y = int(std::strtol(end + 1, nullptr, 10));
    }
    return asked;
}

// The window's own area on the screen, as the server has it; under a window manager xdotool's
// place of a framed window is off by its frame.
inline Geometry ClientArea(const std::string& window) {
    const std::string info = Shell("xwininfo -id " + window + " 2>/dev/null");
    const auto value = [&](const std::string& key) {
        const auto at = info.find(key);
        return at == std::string::npos ? -99999 : std::atoi(info.c_str() + at + key.size());
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
            value("Height:")};
}

inline bool WhollyOn(const Geometry& place, int screenW, int screenH) {
    return place.X >= 0 && place.Y >= 0 && place.X + place.W <= screenW &&
           place.Y + place.H <= screenH;
}

class ScreenFitTest : public BarTest {
  protected:
    // Starts the bar over the defaults' record with its place at (x, y).
    std::string StartBarAt(int x, int y) {
        WriteBytes(ConfigFile(), MakeRecord({1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1}, "15",
                                            (StartDir / "realbird.wav").string(), x, y));
        return StartBar();
    }

    bool PlaceBecomes(const std::string& window, const Geometry& place) {
        return WaitUntil(Patience, [&] {
            const Geometry now = ClientArea(window);
            return now.X == place.X && now.Y == place.Y && now.W == place.W && now.H == place.H;
        });
    }
};

} // namespace kronvel::e2e
