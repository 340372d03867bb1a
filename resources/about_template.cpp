// "ABOUT": the About box, 118 x 113 dialog units.
#include "resources/dialog_templates.h"

#include "platform/styles.h"

namespace kronvel {
namespace {

// Describes a dialog as constant data, a control table and the template that points to it; bitmap
// buttons 400 and 501 match pictures 1400 and 1501.
constexpr ControlTemplate AboutControls[] = {
    {400, "BorBtn", "Button", 51, 19, 17, 17, BBS_BITMAP},
    {501, "BorBtn", "Button", 0, 93, 75, 20, BBS_BITMAP},
    {1, "BorBtn", "Button", 86, 93, 32, 20, BS_PUSHBUTTON | WS_TABSTOP},
    {-1, "Static", "Kronvel v1.15", 16, 46, 86, 8, SS_CENTER | WS_GROUP},
    {-1, "Static", "Written by the Kronvel developers", 16, 64, 86, 8, SS_CENTER | WS_GROUP},
    {401, "BorShade", "", 7, 7, 105, 79, BSS_GROUP},
};

} // namespace

// The bottom row reaches both edges: 86 + 32 = 118 and 93 + 20 = 113.
constinit const DialogTemplate AboutTemplate = {
    "ABOUT",       "About Kronvel", "BorDlg", 0, 0, 118, 113, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    AboutControls,
};

} // namespace kronvel
