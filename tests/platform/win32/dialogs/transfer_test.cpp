// A dialog from a small template of our own, run by the dialog manager under Wine and driven with
// real input: what reaches the transfer buffer on OK, and what does not on Cancel and Escape.
#include "tests/platform/contract/transfer_test.h"
#include "platform/dialog.h"
#include "platform/dialog_controls.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "platform/timer.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/transfer_dialog.h"
#include "tests/platform/win32/dialog_user.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace kronvel::test {
namespace {

// Two groups of radio buttons: the second starts with the mark.
constexpr ControlTemplate GroupControls[] = {
    {1, "BorBtn", "OK", 10, 70, 32, 20, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {201, "BorRadio", "Near", 10, 10, 40, 10, Radio},
    {202, "BorRadio", "Far", 10, 22, 40, 10, Radio},
    {203, "BorRadio", "Up", 60, 10, 40, 10, Radio | WS_GROUP},
    {204, "BorRadio", "Down", 60, 22, 40, 10, Radio},
};
constexpr DialogTemplate Groups = {
    "GROUPS",      "Group Test", "BorDlg", 0, 0, 110, 100, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    GroupControls,
};
constexpr DialogTemplate Dialogs[] = {Template, Groups, Broken};

constexpr const wchar_t* Caption = L"Transfer Test";

class DialogTransfer : public TransferTest<Part> {
  protected:
    static void SetUpTestSuite() {
        static const ResourceTable table{Dialogs, {}, 0};
        UseResources(table);
    }

    int Run(Buffer& buffer, const Part& part) override {
        TransferDialog dialog(nullptr, fillText);
        dialog.SetTransferBuffer(&buffer);
        Driver user([&] { Play(Caption, part); });
        return dialog.Execute();
    }
};

void PressEnter(const User& user) {
    user.Keys({VK_RETURN});
}

// Places of the controls in the dialog's client pixels.
constexpr POINT FirstBox{40, 30};
constexpr POINT SecondBox{40, 54};
constexpr POINT BlueRadio{180, 78};
constexpr POINT ShortField{40, 112};
constexpr POINT LongField{200, 112};
constexpr POINT CancelButton{130, 210};
constexpr POINT FillButton{232, 210};

void Click(const User& user, POINT at) {
    user.Click(at.x, at.y);
}

TEST_F(DialogTransfer, OkWithoutChangesGivesBackWhatWasLoaded) {
    Buffer buffer = Loaded();
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    ExpectChecks(buffer, 1, 0);
    ExpectRadios(buffer, 0, 1, 0);
    ExpectTexts(buffer, "ab", "hello");
}

class RadioCombinations : public DialogTransfer, public testing::WithParamInterface<RadioCase> {};

// Each radio button is set by itself from its word, so two set or none set stays so.
TEST_P(RadioCombinations, ShowAsLoadedAndComeBackUnchanged) {
    const RadioCase c = GetParam();
    Buffer buffer{0, 0, c.Red, c.Green, c.Blue, "", ""};
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    ExpectRadios(buffer, c.Red, c.Green, c.Blue);
}

INSTANTIATE_TEST_SUITE_P(Dialog, RadioCombinations, testing::ValuesIn(RadioCases), CaseName);

TEST_F(DialogTransfer, WordOtherThanZeroOrOneShowsClearAndComesBackZero) {
    Buffer buffer{2, 0xFFFF, 0, 0, 7, "", ""};
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    ExpectChecks(buffer, 0, 0);
    EXPECT_EQ(buffer.Blue, 0);
}

TEST_F(DialogTransfer, ChoosingARadioWithTheMouseClearsTheOthersOfItsGroup) {
    Buffer buffer{0, 0, 1, 1, 0, "", ""};
    EXPECT_EQ(Run(buffer,
                  [](const User& user) {
                      Click(user, BlueRadio);
                      PressEnter(user);
                  }),
              IDOK);
    ExpectRadios(buffer, 0, 0, 1);
}

TEST_F(DialogTransfer, ClickingACheckBoxTogglesIt) {
    Buffer buffer = Loaded();
    EXPECT_EQ(Run(buffer,
                  [](const User& user) {
                      Click(user, FirstBox);
                      Click(user, SecondBox);
                      PressEnter(user);
                  }),
              IDOK);
    ExpectChecks(buffer, 0, 1);
}

// The group marks, not the template as a whole, bound what a choice clears.
TEST_F(DialogTransfer, ChoosingARadioLeavesTheOtherGroups) {
    uint16_t words[4] = {1, 0, 1, 1};
    Dialog dialog(nullptr, "GROUPS");
    for (uint16_t id : {201, 202, 203, 204})
        new CheckBox(&dialog, id);
    dialog.SetTransferBuffer(words);
    Driver user([] {
        Play(L"Group Test", [](const User& user) {
            user.Click(40, 54); // "Far"
            PressEnter(user);
        });
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(words[2], 1);
    EXPECT_EQ(words[3], 1);
}

struct CloseCase {
    const char* Name;
    Part Close;
};

class ClosingWithoutOk : public DialogTransfer, public testing::WithParamInterface<CloseCase> {};

// Every control changed first: the checks and a radio by mouse, both edits by typing.
TEST_P(ClosingWithoutOk, CopiesNothing) {
    Buffer buffer = Loaded();
    const Buffer before = buffer;
    EXPECT_EQ(Run(buffer,
                  [](const User& user) {
                      Click(user, FirstBox);
                      Click(user, BlueRadio);
                      Click(user, ShortField);
                      user.Keys({VK_END});
                      user.Type(L"xy");
                      Click(user, LongField);
                      user.Keys({VK_END});
                      user.Type(L"zz");
                      GetParam().Close(user);
                  }),
              IDCANCEL);
    EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, ClosingWithoutOk,
    testing::Values(CloseCase{"Escape", [](const User& user) { user.Keys({VK_ESCAPE}); }},
                    CloseCase{"CancelButton", [](const User& user) { Click(user, CancelButton); }},
                    CloseCase{"CloseRequest",
                              [](const User& user) {
                                  user.Keys({{VK_MENU, VK_F4}});
                              }}),
    CaseName);

// Typing stops at the text size minus one; OK gives the text and a zero byte.
TEST_F(DialogTransfer, TypingIsLimitedToTextSizeMinusOne) {
    Buffer buffer{};
    EXPECT_EQ(Run(buffer,
                  [](const User& user) {
                      Click(user, ShortField);
                      user.Type(L"123456789");
                      Click(user, LongField);
                      user.Type(L"abcdefghijklmnopqrstuvwxyz0123");
                      PressEnter(user);
                  }),
              IDOK);
    EXPECT_EQ(std::string(buffer.Short, 4), std::string("123\0", 4));
    EXPECT_EQ(std::string(buffer.Long, 20), std::string(LongText, 19) + '\0');
}

class ByteLimit : public DialogTransfer, public testing::WithParamInterface<ByteLimitCase<Part>> {};

TEST_P(ByteLimit, CountsBytesAndNeverTakesPartOfACharacter) {
    ExpectBytesCounted(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, ByteLimit,
    testing::Values(ByteLimitCase<Part>{"Typed", "",
                                        [](const User& user) {
                                            Click(user, ShortField);
                                            user.Type(Wide("ééé1"));
                                            Click(user, LongField);
                                            user.Type(Wide("/tmp/x" + Accents(10) + ".wav"));
                                            PressEnter(user);
                                        },
                                        "é1", "/tmp/x" + Accents(6) + "."},
                    // The long field's text copied, then pasted into the short one and four times
                    // behind itself.
                    ByteLimitCase<Part>{
                        "Pasted", Accents(3),
                        [](const User& user) {
                            Click(user, LongField);
                            user.Keys({VK_END, {VK_SHIFT, VK_HOME}, {VK_CONTROL, 'C'}});
                            Click(user, ShortField);
                            user.Keys({{VK_CONTROL, 'V'}});
                            Click(user, LongField);
                            user.Keys({VK_END,
                                       {VK_CONTROL, 'V'},
                                       {VK_CONTROL, 'V'},
                                       {VK_CONTROL, 'V'},
                                       {VK_CONTROL, 'V'}});
                            PressEnter(user);
                        },
                        Accents(1), Accents(9)},
                    // Typed in the middle: what comes behind the caret stays.
                    ByteLimitCase<Part>{"InTheMiddle", "ab" + Accents(8),
                                        [](const User& user) {
                                            Click(user, LongField);
                                            user.Keys({VK_HOME, VK_RIGHT});
                                            user.Type(Wide("éx"));
                                            PressEnter(user);
                                        },
                                        "", "a" + std::string("x") + "b" + Accents(8)}),
    CaseName);

// A loaded text without its zero byte shows no more than fits, and whole characters only.
TEST_F(DialogTransfer, UnterminatedLoadedTextShowsWholeCharactersOnly) {
    Buffer buffer{};
    const std::string full = "ab" + Accents(9); // 20 bytes, the whole part
    std::memcpy(buffer.Long, full.data(), sizeof buffer.Long);
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    EXPECT_EQ(Text(buffer.Long, 20), "ab" + Accents(8));
}

class CutAtOk : public DialogTransfer, public testing::WithParamInterface<FillCase> {};

// A text set by code is not held to the limit, but OK cuts it, never inside a character.
TEST_P(CutAtOk, BoundCommandSetsAnEditTextThatOkCuts) {
    Buffer buffer = Loaded();
    fillText = GetParam().Fill;
    EXPECT_EQ(Run(buffer,
                  [](const User& user) {
                      Click(user, FillButton);
                      PressEnter(user);
                  }),
              IDOK);
    EXPECT_EQ(Text(buffer.Long, 20), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Dialog, CutAtOk, testing::ValuesIn(FillCases), CaseName);

struct TabCase {
    const char* Name;
    int Tabs;
    Part Act;
    Buffer Expected;
};

class TabOrder : public DialogTransfer, public testing::WithParamInterface<TabCase> {};

void PressSpace(const User& user) {
    user.Keys({VK_SPACE});
}

// Focus starts on OK; Tab goes on in resource order over the tab stops only, so the radio
// buttons are passed by.
TEST_P(TabOrder, VisitsTabStopsInResourceOrder) {
    const TabCase& c = GetParam();
    Buffer buffer{0, 0, 0, 0, 0, "", ""};
    EXPECT_EQ(Run(buffer,
                  [&c](const User& user) {
                      for (int i = 0; i < c.Tabs; ++i)
                          user.Keys({VK_TAB});
                      c.Act(user);
                      PressEnter(user);
                  }),
              IDOK);
    EXPECT_EQ(std::memcmp(&buffer, &c.Expected, sizeof buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, TabOrder,
    testing::Values(
        TabCase{"First", 2, PressSpace, {1, 0, 0, 0, 0, "", ""}},
        TabCase{"Second", 3, PressSpace, {0, 1, 0, 0, 0, "", ""}},
        TabCase{"ShortEditAfterTheRadios",
                4,
                [](const User& u) { u.Type(L"x"); },
                {0, 0, 0, 0, 0, "x", ""}},
        TabCase{"LongEdit", 5, [](const User& u) { u.Type(L"y"); }, {0, 0, 0, 0, 0, "", "y"}},
        TabCase{"RoundToFirst", 9, PressSpace, {1, 0, 0, 0, 0, "", ""}}),
    CaseName);

class UncreatableDialog : public DialogTransfer, public testing::WithParamInterface<const char*> {
  protected:
    // Answers the error box with `key` while the dialog fails to come up.
    int Execute(WORD key) {
        Dialog dialog(nullptr, GetParam());
        Driver user([&] {
            Play(L"Application Error", [key](const User& box) {
                wchar_t text[64] = {};
                for (::HWND c = ::GetWindow(box.Window(), GW_CHILD); c;
                     c = ::GetWindow(c, GW_HWNDNEXT))
                    if (::GetWindowTextW(c, text, 64) && std::wstring(text).starts_with(L"Error"))
                        break;
                EXPECT_STREQ(text, L"Error code = 2. Continue?");
                box.Keys({key});
            });
        });
        return dialog.Execute();
    }
};

TEST_P(UncreatableDialog, YesGoesOnAsCancel) {
    EXPECT_EQ(Execute('Y'), IDCANCEL);
}

TEST_P(UncreatableDialog, NoEndsTheProgramWithTheReportedCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Execute('N'), testing::ExitedWithCode(DialogNotCreated), "");
}

// A missing template, and a template with a control class nobody registered.
INSTANTIATE_TEST_SUITE_P(Dialog, UncreatableDialog, testing::Values("NOSUCH", "BROKEN"));

// The parent's timer and messages posted to it are handled while the dialog runs.
TEST_F(DialogTransfer, ParentKeepsItsTimerAndPostedMessagesWhileOpen) {
    BusyParent parent;
    ASSERT_NE(SetTimer(parent.HWindow, 7, 20), 0);

    Buffer buffer = Loaded();
    TransferDialog dialog(&parent);
    dialog.SetTransferBuffer(&buffer);
    Driver user([&] {
        Play(Caption, [&](const User& user) {
            parent.PostAndWaitForTicks();
            user.Keys({VK_ESCAPE});
        });
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_GE(parent.ticks, 5);
    EXPECT_EQ(parent.posted, 5);
}

} // namespace
} // namespace kronvel::test
