// "SETUP": the Setup dialog, 202 x 140 dialog units. Resource order is the tab order.
#include "resources/dialog_templates.h"

#include "platform/styles.h"

namespace kronvel {
namespace {

constexpr uint32_t CheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
// Unlike the other three styles this one has no WS_TABSTOP, so the template makes no radio button
// a tab stop.
constexpr uint32_t RadioButton = BS_AUTORADIOBUTTON;
constexpr uint32_t PushButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr uint32_t TextField = WS_BORDER | ES_LEFT | WS_TABSTOP;

// Each row gives identifier, class, text, x, y, width, height and style. Neighbours are placed by
// hand: button 734 ends at 80 + 12 = 92, just where field 714 begins, and "Every", field 713 and
// "Minutes" form one line at x 80, 115 and 136, so moving one of them means moving the others.
// Shade 402 runs to x 203 and shade 403 to y 114 + 27 = 141, each one unit beyond the dialog's
// size.
constexpr ControlTemplate SetupControls[] = {
    {1, "BorBtn", "OK", 120, 117, 32, 20, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {2, "BorBtn", "Cancel", 164, 117, 32, 20, PushButton},
    {701, "BorCheck", "Date", 11, 19, 53, 10, CheckBox},
    {702, "BorCheck", "Month", 11, 31, 53, 10, CheckBox},
    {703, "BorCheck", "Day", 11, 43, 53, 10, CheckBox},
    {704, "BorCheck", "Time", 11, 55, 53, 10, CheckBox},
    {705, "BorCheck", "AM/PM", 11, 67, 53, 10, CheckBox},
    {706, "BorCheck", "Memory", 11, 79, 53, 10, CheckBox},
    {707, "BorCheck", "LFB Memory", 11, 91, 53, 10, CheckBox},
    {710, "BorRadio", "Off", 80, 19, 32, 10, RadioButton},
    {711, "BorRadio", "Hourly", 80, 31, 32, 10, RadioButton},
    {712, "BorRadio", "Every", 80, 43, 32, 10, RadioButton},
    {713, "Edit", "", 115, 43, 16, 12, TextField},
    {715, "BorCheck", "Randomize", 80, 57, 51, 10, CheckBox},
    {734, "Button", "", 80, 72, 12, 12, PushButton},
    {714, "Edit", "", 92, 72, 101, 12, TextField},
    {733, "BorCheck", "Always on Top", 74, 97, 122, 10, CheckBox},
    {205, "BorBtn", "Help", 36, 117, 32, 20, PushButton},
    {401, "BorShade", "Show Item", 7, 7, 61, 101, BSS_GROUP},
    {-1, "Static", "Minutes", 136, 45, 27, 8, SS_LEFT},
    {400, "BorBtn", "Button", 7, 119, 16, 17, BBS_BITMAP},
    {402, "BorShade", "", 0, 114, 203, 5, BSS_HDIP},
    {403, "BorShade", "", 30, 114, 6, 27, BSS_VDIP},
    {404, "BorShade", "Play Wave (or Beep)", 74, 7, 123, 83, BSS_GROUP},
};

} // namespace

// constinit has the template complete before any run-time initialiser runs, so KronvelResources
// can copy it whenever it is first called.
constinit const DialogTemplate SetupTemplate = {
    "SETUP",       "Setup Kronvel", "BorDlg", 0, 0, 202, 140, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    SetupControls,
};

} // namespace kronvel
