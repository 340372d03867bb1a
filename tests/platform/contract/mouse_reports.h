#pragma once
// The mouse messages a window hears, for the desktop tests of every backend.
#include "platform/messages.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace kronvel::test {

struct Heard {
    uint16_t Number;
    int X, Y;
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << std::hex << h.Number << std::dec << " (" << h.X << ", " << h.Y << ")";
}

// Records every press, move and release the window hears, with its client coordinates.
inline void Listen(Window& window, std::vector<Heard>& heard) {
    for (const uint16_t number : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}) {
        window.OnMessage(number, [&heard, number](Message& m) {
            heard.push_back({number, m.LParamLo(), m.LParamHi()});
        });
    }
}

// Whether a report came, rather than whether it came last: a toolkit may add a move report at
// the place of a release.
inline bool WasHeard(const std::vector<Heard>& heard, const Heard& expected) {
    return std::find(heard.begin(), heard.end(), expected) != heard.end();
}

// Drags the window as the bar drags itself, from a press on it to the next release: moved by the
// pointer's distance from the press point, with the capture for the drag when Capture is set.
// Hears every report as Listen does.
class BarDrag {
  public:
    BarDrag(Window& window, std::vector<Heard>& heard) {
        Listen(window, heard);
        window.OnMessage(WM_LBUTTONDOWN, [&window, &heard, this](Message& m) {
            heard.push_back({WM_LBUTTONDOWN, m.LParamLo(), m.LParamHi()});
            Dragging = true;
            startX = m.LParamLo();
            startY = m.LParamHi();
            if (Capture) {
                SetCapture(window.HWindow);
            }
        });
        window.OnMessage(WM_MOUSEMOVE, [&window, &heard, this](Message& m) {
            heard.push_back({WM_MOUSEMOVE, m.LParamLo(), m.LParamHi()});
            if (Dragging) {
                MoveWindow(window.HWindow, window.Attr.X + m.LParamLo() - startX,
                           window.Attr.Y + m.LParamHi() - startY, window.Attr.W, window.Attr.H,
                           true);
            }
        });
        window.OnMessage(WM_LBUTTONUP, [&heard, this](Message& m) {
            heard.push_back({WM_LBUTTONUP, m.LParamLo(), m.LParamHi()});
            Dragging = false;
            ReleaseCapture();
        });
    }

    bool Capture = false;
    bool Dragging = false;

  private:
    int startX = 0, startY = 0;
};

} // namespace kronvel::test
