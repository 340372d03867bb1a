/*
 * Builds the bar, routes its messages and commands to handlers, and carries it from set-up to
 * closing. The constructor only records the place and creates the button objects. PrepareBar runs
 * once the windows exist: it starts the timer, fills and loads the settings, moves the window and
 * makes a first pass. The destructor saves the settings and stops the chime.
 */
#include "ui/bar_window.h"

#include "platform/controls.h"
#include "platform/directory.h"
#include "platform/gdi.h"
#include "platform/path_form.h"
#include "platform/styles.h"
#include "platform/timer.h"
#include "ui/program_settings.h"

namespace kronvel {

BarWindow::BarWindow(Window* parent, std::string_view title) : Window(parent, title) {
    Attr.X = ProgramSettings.WindowX; // only places the hidden window until the set-up moves it
    Attr.Y = ProgramSettings.WindowY;
    Attr.W = BarWidth;
    Attr.H = BarHeight;
    Attr.Style = WS_POPUP;
    new Button(this, AboutButtonId, "", 309, 2, 10, 10, false);
    new Button(this, SetupButtonId, "", 329, 2, 10, 10, false);
    new Button(this, CloseButtonId, "", 349, 2, 10, 10, false);

    OnMessage(WM_TIMER, [this](Message&) { WMTimer(); });
    OnMessage(WM_LBUTTONDOWN, [this](Message& message) { WMLButtonDown(message); });
    OnMessage(WM_MOUSEMOVE, [this](Message& message) { WMMouseMove(message); });
    OnMessage(WM_LBUTTONUP, [this](Message& message) { WMLButtonUp(message); });
    OnMessage(MM_MCINOTIFY, [this](Message& message) { MMMciNotify(message); });
    OnMessage(ChimeFolderAnswer, [this](Message& message) { ChimeFolderAnswered(message); });
    OnCommand(AboutButtonId, [this](Message&) { AboutCommand(); });
    OnCommand(SetupButtonId, [this](Message&) { SetupCommand(); });
    OnCommand(CloseButtonId, [this](Message&) { CloseCommand(); });
}

BarWindow::~BarWindow() {
    // Saving before PrepareBar has finished could overwrite kv.cfg with settings that were never
    // loaded.
    if (PrepareBarDone)
        SaveSettings();
    // A chime still playing would outlive the window it notifies.
    CloseWave();
}

void BarWindow::DescribeBarClass(WindowClass& windowClass) {
    Window::DescribeClass(windowClass);
    BackgroundBrush = CreateSolidBrush(RGB(192, 192, 192)); // kept for the whole run
    windowClass.Background = BackgroundBrush;
}

void BarWindow::PrepareBar() {
    Window::Prepare(); // the button windows exist by now
    SetTimer(HWindow, BarTimerId, BarTimerPeriod);
    StartDir = GetCurrentDirectory();
    // The defaults have to come before LoadSettings: LoadSettingsFile leaves the settings
    // untouched when there is no kv.cfg, so these values then stand.
    FillDefaults(ProgramSettings, StartDir, SystemPathStyle(), FittingPath); // (4, 4) too
    Status = StatusState{};
    Player.WaveSearchStarted = false;
    Dragging = false;
    LoadSettings();
    Attr.X = ProgramSettings.WindowX;
    Attr.Y = ProgramSettings.WindowY;
    MoveWindow(HWindow, Attr.X, Attr.Y, BarWidth, BarHeight, true);
    // The timer's first tick comes only after 5000 ms, and without this pass the freshly reset
    // Status would wait that long for its first reading.
    WMTimer(); // as a tick would
    PrepareBarDone = true;
}

void BarWindow::PaintBar(HDC) {
    DrawFrame();
    DrawLine();
}

void BarWindow::CloseCommand() {
    DestroyWindowObject(this);
}

} // namespace kronvel
