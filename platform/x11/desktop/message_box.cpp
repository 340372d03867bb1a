#include "platform/message_box.h"

#include "platform/dialog.h"
#include "platform/native.h"
#include "platform/x11/desktop/bor_button.h"
#include "platform/x11/desktop/font.h"
#include "platform/x11/desktop/look_colours.h"
#include "platform/x11/desktop/message_queue.h"
#include "platform/x11/desktop/modal_window.h"
#include "platform/x11/desktop/scaled_window.h"
#include "platform/x11/desktop/screen_room.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kronvel {
namespace {

inline constexpr uint32_t MB_TYPEMASK = 0x000F;

// The stop sign: a red disc with a white cross.
class StopIcon : public Fl_Box {
  public:
    StopIcon(int x, int y) : Fl_Box(x, y, 32, 32) {}

  protected:
    void draw() override {
        fl_color(FL_RED);
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
        fl_line(x() + 10, y() + 10, x() + 21, y() + 21);
        fl_line(x() + 21, y() + 10, x() + 10, y() + 21);
        fl_line_style(0);
    }
};

struct Choice {
    const char* Label;
    int Key;
    int Result;
};

// The box's buttons, first the default; pressing one ends the box with its result. It is laid
// out in design pixels and shows at the desktop's scale.
class MessageWindow : public ScaledWindow {
  public:
    MessageWindow(const char* text, const char* caption, uint32_t type)
        : ScaledWindow(100, 100, caption) {
        const bool yesNo = (type & MB_TYPEMASK) == MB_YESNO;
        choices = yesNo ? std::vector<Choice>{{"Yes", 'y', IDYES}, {"No", 'n', IDNO}}
                        : std::vector<Choice>{{"OK", 0, IDOK}};
        fl_font(SystemFont(), SystemFontSize);
        int textW = 0, textH = 0;
        fl_measure(text, textW, textH, 0);
        const int textX = (type & MB_ICONSTOP) ? 60 : 16;
        const int buttonW = 80, buttonH = 26, gap = 10;
        const int buttonsW = int(choices.size()) * buttonW + (int(choices.size()) - 1) * gap;
        const int width = std::max(textX + textW + 20, buttonsW + 32);
        const int bodyH = std::max(textH, 32);
        const int height = 16 + bodyH + 16 + buttonH + 12;
        PlaceDesign(x(), y(), width, height);
        color(FlColour(look::Face));
        if (type & MB_ICONSTOP) {
            new StopIcon(16, 16);
        }
        auto* body = new Fl_Box(textX, 16, width - textX - 16, bodyH);
        body->copy_label(text);
        body->labelfont(SystemFont());
        body->labelsize(SystemFontSize);
        body->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        int x = (width - buttonsW) / 2;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            auto* button =
                new BorButton(x, height - 12 - buttonH, buttonW, buttonH, choices[i].Label);
            button->SetDefault(i == 0);
            button->shortcut(choices[i].Key);
            button->callback(OnButton, &choices[i]);
            x += buttonW + gap;
        }
        end();
        callback(OnCloseOrEscape);
        FitScreen();
        CentreOn(*this, nullptr);
    }

    // A close of the program while the box shows answers with the default button.
    int Run(Fl_Window* owner) {
        const ModalLoop loop;
        ShowModalWindow(*this, owner);
        while (shown() && !loop.Ended()) {
            Fl::wait();
        }
        if (shown()) {
            chosen = choices.front().Result;
            hide();
        }
        return chosen;
    }

  private:
    static void OnButton(Fl_Widget* button, void* data) {
        auto* window = static_cast<MessageWindow*>(button->window());
        window->chosen = static_cast<Choice*>(data)->Result;
        window->hide();
    }

    // Only a box with a single button may be closed without a choice: that is its answer.
    static void OnCloseOrEscape(Fl_Widget* widget, void*) {
        auto* window = static_cast<MessageWindow*>(widget);
        if (window->choices.size() == 1) {
            window->chosen = window->choices.front().Result;
            window->hide();
        }
    }

    std::vector<Choice> choices;
    int chosen = 0;
};

int ShowBox(HWND owner, const char* text, const char* caption, uint32_t type) {
    MessageWindow window(text, caption ? caption : "Error", type);
    const int chosen = window.Run(OwnerWindow(owner));
    Fl::flush(); // off the screen now: the caller may work on, or end, before the next wait
    return chosen;
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, uint32_t type) {
    if (!native::OpenDesktop()) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "Error", text);
        return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    }
    return ShowBox(owner, text, caption, type);
}

} // namespace kronvel
