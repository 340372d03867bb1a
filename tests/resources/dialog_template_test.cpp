/*
 * Compares the SETUP and ABOUT dialog templates with the layout expected of them. Each test finds
 * its dialog by name, checks the frame, and hands the controls to ExpectControls, which compares
 * identity, text and position one by one in order. Styles are checked apart from that table, by
 * rules for each kind of control, since they follow from the class, the shape and sometimes the
 * id. Pictures named by bitmap buttons are looked up in the same resources as the dialogs.
 */
#include "platform/styles.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kronvel {
namespace {

// The name must match exactly, case included. The result points into the resource table, and is
// null when no dialog has the name.
const DialogTemplate* FindDialog(std::string_view name) {
    for (const DialogTemplate& dialog : KronvelResources().Dialogs)
        if (dialog.Name == name)
            return &dialog;
    return nullptr;
}

bool HasBitmap(int id) {
    for (const BitmapResource& bitmap : KronvelResources().Bitmaps)
        if (bitmap.Id == id)
            return true;
    return false;
}

// One row of an expected layout; styles are left out, as ExpectStylesOfTheirKind derives them.
struct Expected {
    int16_t Id;
    std::string_view Class, Text;
    int16_t X, Y, W, H;
};

// Matches by position and not by id, because order is part of what is checked and ids may repeat:
// ABOUT has two controls with id -1.
void ExpectControls(const DialogTemplate& dialog, const std::vector<Expected>& expected) {
    // Guards the indexing below. It leaves only this function when it fails, and the calling test
    // goes on.
    ASSERT_EQ(dialog.Controls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const ControlTemplate& control = dialog.Controls[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(testing::Message() << "control " << i << ", id " << want.Id);
        EXPECT_EQ(control.Id, want.Id);
        EXPECT_EQ(control.Class, want.Class);
        EXPECT_EQ(control.Text, want.Text);
        EXPECT_EQ(control.X, want.X);
        EXPECT_EQ(control.Y, want.Y);
        EXPECT_EQ(control.W, want.W);
        EXPECT_EQ(control.H, want.H);
    }
}

// Styles follow from what a control is; a bitmap button's picture must exist.
void ExpectStylesOfTheirKind(const DialogTemplate& dialog) {
    // A kind without a branch, such as a left-aligned Static, passes unchecked here; the tests
    // check the Static controls themselves.
    for (const ControlTemplate& control : dialog.Controls) {
        SCOPED_TRACE(control.Id);
        const std::string_view kind = control.Class;
        const uint32_t style = control.Style;
        if (kind == "BorCheck") {
            EXPECT_EQ(style, BS_AUTOCHECKBOX | WS_TABSTOP);
        } else if (kind == "BorRadio") {
            // The radio buttons carry no tab stop, unlike the check boxes.
            EXPECT_EQ(style, BS_AUTORADIOBUTTON);
        } else if (kind == "Edit") {
            EXPECT_EQ(style, WS_BORDER | ES_LEFT | WS_TABSTOP);
        } else if (kind == "BorShade") {
            // A thin shade is a divider along its long side; any other frames a group.
            bool divider = std::min(control.W, control.H) <= 6;
            // Control 402, 203 by 5, is a horizontal divider; 403, 6 by 27, a vertical one; 401 in
            // SETUP, 61 by 101, frames a group.
            EXPECT_EQ(style, !divider ? BSS_GROUP : control.W > control.H ? BSS_HDIP : BSS_VDIP);
        } else if (style & BBS_BITMAP) {
            // Tested before the ordinary buttons, since a bitmap button has the same class but
            // must have no tab stop.
            EXPECT_EQ(style, BBS_BITMAP);
            // The picture's id is the control's plus 1000, so a bitmap button 400 needs bitmap
            // 1400.
            EXPECT_TRUE(HasBitmap(control.Id + 1000));
        } else if (kind == "BorBtn" || kind == "Button") {
            // Only the OK button of SETUP is the default button; the other push buttons, in either
            // dialog, are plain ones.
            bool setupOk = dialog.Name == "SETUP" && control.Id == 1;
            EXPECT_EQ(style, (setupOk ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP);
        }
    }
}

TEST(DialogTemplates, SetupHoldsItsControlsInResourceOrder) {
    const DialogTemplate* setup = FindDialog("SETUP");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Caption, "Setup Kronvel");
    EXPECT_EQ(setup->Class, "BorDlg");
    EXPECT_EQ(setup->Style, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    // The vector takes its element type from the fields, so this also requires them to be int16_t.
    EXPECT_EQ(std::vector({setup->X, setup->Y, setup->W, setup->H}),
              std::vector<int16_t>({0, 0, 202, 140}));
    // The sequence is the creation order and thereby the tab order, so it need not follow the ids
    // or the layout: 734 stands before 714, and 205 after both.
    ExpectControls(*setup, {
                               {1, "BorBtn", "OK", 120, 117, 32, 20},
                               {2, "BorBtn", "Cancel", 164, 117, 32, 20},
                               {701, "BorCheck", "Date", 11, 19, 53, 10},
                               {702, "BorCheck", "Month", 11, 31, 53, 10},
                               {703, "BorCheck", "Day", 11, 43, 53, 10},
                               {704, "BorCheck", "Time", 11, 55, 53, 10},
                               {705, "BorCheck", "AM/PM", 11, 67, 53, 10},
                               {706, "BorCheck", "Memory", 11, 79, 53, 10},
                               {707, "BorCheck", "LFB Memory", 11, 91, 53, 10},
                               {710, "BorRadio", "Off", 80, 19, 32, 10},
                               {711, "BorRadio", "Hourly", 80, 31, 32, 10},
                               {712, "BorRadio", "Every", 80, 43, 32, 10},
                               {713, "Edit", "", 115, 43, 16, 12},
                               {715, "BorCheck", "Randomize", 80, 57, 51, 10},
                               {734, "Button", "", 80, 72, 12, 12},
                               {714, "Edit", "", 92, 72, 101, 12},
                               {733, "BorCheck", "Always on Top", 74, 97, 122, 10},
                               {205, "BorBtn", "Help", 36, 117, 32, 20},
                               {401, "BorShade", "Show Item", 7, 7, 61, 101},
                               {-1, "Static", "Minutes", 136, 45, 27, 8},
                               {400, "BorBtn", "Button", 7, 119, 16, 17},
                               {402, "BorShade", "", 0, 114, 203, 5},
                               {403, "BorShade", "", 30, 114, 6, 27},
                               {404, "BorShade", "Play Wave (or Beep)", 74, 7, 123, 83},
                           });
}

TEST(DialogTemplates, SetupStylesMakeTheTabOrderAndOneRadioGroup) {
    const DialogTemplate* setup = FindDialog("SETUP");
    ASSERT_NE(setup, nullptr);
    ExpectStylesOfTheirKind(*setup);
    std::vector<int> tabStops;
    for (const ControlTemplate& control : setup->Controls) {
        // WS_GROUP would start a new group at its control. With none set, nothing divides the
        // radio buttons 710, 711 and 712, so choosing one clears the others.
        EXPECT_EQ(control.Style & WS_GROUP, 0u) << control.Id;
        if (control.Class == "Static") {
            EXPECT_EQ(control.Style, SS_LEFT);
        }
        if (control.Style & WS_TABSTOP)
            tabStops.push_back(control.Id);
    }
    // Collected in control order, so both membership and sequence count. The radio buttons and the
    // bitmap button 400 are absent.
    EXPECT_EQ(tabStops, std::vector<int>({1, 2, 701, 702, 703, 704, 705, 706, 707, 713, 715, 734,
                                          714, 733, 205}));
}

TEST(DialogTemplates, AboutHoldsItsControlsInResourceOrder) {
    const DialogTemplate* about = FindDialog("ABOUT");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Caption, "About Kronvel");
    EXPECT_EQ(about->Class, "BorDlg");
    EXPECT_EQ(about->Style, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    EXPECT_EQ(std::vector({about->X, about->Y, about->W, about->H}),
              std::vector<int16_t>({0, 0, 118, 113}));
    // The button texts are what the template holds, even for controls that may show a picture
    // instead.
    ExpectControls(*about, {
                               {400, "BorBtn", "Button", 51, 19, 17, 17},
                               {501, "BorBtn", "Button", 0, 93, 75, 20},
                               {1, "BorBtn", "Button", 86, 93, 32, 20},
                               {-1, "Static", "Kronvel v1.15", 16, 46, 86, 8},
                               {-1, "Static", "Written by the Kronvel developers", 16, 64, 86, 8},
                               {401, "BorShade", "", 7, 7, 105, 79},
                           });
    ExpectStylesOfTheirKind(*about);
    for (const ControlTemplate& control : about->Controls) {
        if (control.Class == "Static") {
            // Here the texts are centred and each starts a group, unlike the one Static in SETUP.
            EXPECT_EQ(control.Style, SS_CENTER | WS_GROUP);
        }
    }
}

} // namespace
} // namespace kronvel
