// A dialog from a small template of our own, driven with real input: what reaches the transfer
// buffer on OK, and what does not on Cancel, Escape and the close request.
#include "platform/dialog.h"
#include "platform/dialog_controls.h"
#include "platform/timer.h"
#include "tests/platform/contract/transfer_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace kronvel::test {
namespace {

// Places of the controls in the dialog's client pixels.
struct Place {
    int X, Y;
};
constexpr Place FirstBox{40, 30};
constexpr Place SecondBox{40, 54};
constexpr Place BlueRadio{180, 78};
constexpr Place FarRadio{40, 54}; // of the group dialog
constexpr Place ShortField{40, 112};
constexpr Place LongField{200, 112};
constexpr Place CancelButton{130, 210};
constexpr Place FillButton{232, 210};

void Click(const DialogUser& user, Place at) {
    user.Click(at.X, at.Y);
}

void PressEnter(const DialogUser& user) {
    user.Press({Key::Return});
}

TEST_F(DialogTransfer, OkWithoutChangesGivesBackWhatWasLoaded) {
    Buffer buffer = Loaded();
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    ExpectChecks(buffer, 1, 0);
    ExpectRadios(buffer, 0, 1, 0);
    ExpectTexts(buffer, "ab", "hello");
}

struct RadioCase {
    const char* Name;
    uint16_t Red, Green, Blue;
};

class RadioCombinations : public DialogTransfer, public testing::WithParamInterface<RadioCase> {};

// Each radio button is set by itself from its word, so two set or none set stays so.
TEST_P(RadioCombinations, ShowAsLoadedAndComeBackUnchanged) {
    const RadioCase c = GetParam();
    Buffer buffer{0, 0, c.Red, c.Green, c.Blue, "", ""};
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    ExpectRadios(buffer, c.Red, c.Green, c.Blue);
}

INSTANTIATE_TEST_SUITE_P(Dialog, RadioCombinations,
                         testing::Values(RadioCase{"TwoSet", 1, 1, 0},
                                         RadioCase{"NoneSet", 0, 0, 0},
                                         RadioCase{"AllSet", 1, 1, 1}),
                         CaseName);

TEST_F(DialogTransfer, WordOtherThanZeroOrOneShowsClearAndComesBackZero) {
    Buffer buffer{2, 0xFFFF, 0, 0, 7, "", ""};
    EXPECT_EQ(Run(buffer, PressEnter), IDOK);
    ExpectChecks(buffer, 0, 0);
    EXPECT_EQ(buffer.Blue, 0);
}

TEST_F(DialogTransfer, ChoosingARadioWithTheMouseClearsTheOthersOfItsGroup) {
    Buffer buffer{0, 0, 1, 1, 0, "", ""};
    EXPECT_EQ(Run(buffer,
                  [](const DialogUser& user) {
                      Click(user, BlueRadio);
                      PressEnter(user);
                  }),
              IDOK);
    ExpectRadios(buffer, 0, 0, 1);
}

TEST_F(DialogTransfer, ClickingACheckBoxTogglesIt) {
    Buffer buffer = Loaded();
    EXPECT_EQ(Run(buffer,
                  [](const DialogUser& user) {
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
    UserThread user([&] {
        if (!Play(Groups.Caption, [](const DialogUser& user) {
                Click(user, FarRadio);
                PressEnter(user);
            }))
            PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(words[2], 1);
    EXPECT_EQ(words[3], 1);
}

struct CloseCase {
    const char* Name;
    UserPart Close;
};

class ClosingWithoutOk : public DialogTransfer, public testing::WithParamInterface<CloseCase> {};

// Every control changed first: the checks and a radio by mouse, both edits by typing.
TEST_P(ClosingWithoutOk, CopiesNothing) {
    Buffer buffer = Loaded();
    const Buffer before = buffer;
    EXPECT_EQ(Run(buffer,
                  [](const DialogUser& user) {
                      Click(user, FirstBox);
                      Click(user, BlueRadio);
                      Click(user, ShortField);
                      user.Press({Key::End});
                      user.Type("xy");
                      Click(user, LongField);
                      user.Press({Key::End});
                      user.Type("zz");
                      GetParam().Close(user);
                  }),
              IDCANCEL);
    EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, ClosingWithoutOk,
    testing::Values(CloseCase{"Escape", [](const DialogUser& user) { user.Press({Key::Escape}); }},
                    CloseCase{"CancelButton",
                              [](const DialogUser& user) { Click(user, CancelButton); }},
                    CloseCase{"CloseRequest", [](const DialogUser& user) { user.AskToClose(); }}),
    CaseName);

// Typing stops at the text size minus one; OK gives the text and a zero byte.
TEST_F(DialogTransfer, TypingIsLimitedToTextSizeMinusOne) {
    Buffer buffer{};
    EXPECT_EQ(Run(buffer,
                  [](const DialogUser& user) {
                      Click(user, ShortField);
                      user.Type("123456789");
                      Click(user, LongField);
                      user.Type(LongText);
                      PressEnter(user);
                  }),
              IDOK);
    EXPECT_EQ(std::string(buffer.Short, 4), std::string("123\0", 4));
    EXPECT_EQ(std::string(buffer.Long, 20), std::string(LongText, 19) + '\0');
}

// The long part loaded with a text, then typed or pasted into: what each part gives back.
struct ByteLimitCase {
    const char* Name;
    std::string LoadedLong;
    UserPart Act;
    std::string Short, Long;
};

class ByteLimit : public DialogTransfer, public testing::WithParamInterface<ByteLimitCase> {};

// The limit counts bytes: a character that does not fit whole is refused, typed or pasted, and a
// smaller one after it may still fit.
TEST_P(ByteLimit, CountsBytesAndNeverTakesPartOfACharacter) {
    const ByteLimitCase& c = GetParam();
    Buffer buffer{};
    std::strcpy(buffer.Long, c.LoadedLong.c_str());
    EXPECT_EQ(Run(buffer, c.Act), IDOK);
    ExpectTexts(buffer, c.Short, c.Long);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, ByteLimit,
    testing::Values(ByteLimitCase{"Typed", "",
                                  [](const DialogUser& user) {
                                      Click(user, ShortField);
                                      user.Type("ééé1");
                                      Click(user, LongField);
                                      user.Type("/tmp/x" + Accents(10) + ".wav");
                                      PressEnter(user);
                                  },
                                  "é1", "/tmp/x" + Accents(6) + "."},
                    // The long field's text copied, then pasted into the short one and four times
                    // behind itself.
                    ByteLimitCase{
                        "Pasted", Accents(3),
                        [](const DialogUser& user) {
                            const Stroke paste{Key::Control, Key::V};
                            Click(user, LongField);
                            user.Press({Key::End, {Key::Shift, Key::Home}, {Key::Control, Key::C}});
                            Click(user, ShortField);
                            user.Press({paste});
                            Click(user, LongField);
                            user.Press({Key::End, paste, paste, paste, paste});
                            PressEnter(user);
                        },
                        Accents(1), Accents(9)},
                    // Typed in the middle: what comes behind the caret stays.
                    ByteLimitCase{"InTheMiddle", "ab" + Accents(8),
                                  [](const DialogUser& user) {
                                      Click(user, LongField);
                                      user.Press({Key::Home, Key::Right});
                                      user.Type("éx");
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

// What the Fill button sets, and what OK stores of it.
struct FillCase {
    const char* Name;
    std::string Fill, Stored;
};

class CutAtOk : public DialogTransfer, public testing::WithParamInterface<FillCase> {};

// A text set by code is not held to the limit, but OK cuts it, never inside a character.
TEST_P(CutAtOk, BoundCommandSetsAnEditTextThatOkCuts) {
    Buffer buffer = Loaded();
    fillText = GetParam().Fill;
    EXPECT_EQ(Run(buffer,
                  [](const DialogUser& user) {
                      Click(user, FillButton);
                      PressEnter(user);
                  }),
              IDOK);
    EXPECT_EQ(Text(buffer.Long, 20), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Dialog, CutAtOk,
                         testing::Values(FillCase{"Letters", LongText, std::string(LongText, 19)},
                                         FillCase{"Accents", "ab" + Accents(10),
                                                  "ab" + Accents(8)}),
                         CaseName);

struct TabCase {
    const char* Name;
    int Tabs;
    UserPart Act;
    Buffer Expected;
};

class TabOrder : public DialogTransfer, public testing::WithParamInterface<TabCase> {};

void PressSpace(const DialogUser& user) {
    user.Press({Key::Space});
}

// Focus starts on OK; Tab goes on in resource order over the tab stops only, so the radio
// buttons are passed by.
TEST_P(TabOrder, VisitsTabStopsInResourceOrder) {
    const TabCase& c = GetParam();
    Buffer buffer{0, 0, 0, 0, 0, "", ""};
    EXPECT_EQ(Run(buffer,
                  [&c](const DialogUser& user) {
                      user.Press(std::vector<Stroke>(std::size_t(c.Tabs), Key::Tab));
                      c.Act(user);
                      PressEnter(user);
                  }),
              IDOK);
    EXPECT_EQ(std::memcmp(&buffer, &c.Expected, sizeof buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, TabOrder,
    testing::Values(TabCase{"First", 2, PressSpace, {1, 0, 0, 0, 0, "", ""}},
                    TabCase{"Second", 3, PressSpace, {0, 1, 0, 0, 0, "", ""}},
                    TabCase{"ShortEditAfterTheRadios",
                            4,
                            [](const DialogUser& user) { user.Type("x"); },
                            {0, 0, 0, 0, 0, "x", ""}},
                    TabCase{"LongEdit",
                            5,
                            [](const DialogUser& user) { user.Type("y"); },
                            {0, 0, 0, 0, 0, "", "y"}},
                    TabCase{"RoundToFirst", 9, PressSpace, {1, 0, 0, 0, 0, "", ""}}),
    CaseName);

class UncreatableDialog : public DialogTransfer, public testing::WithParamInterface<const char*> {
  protected:
    // Answers the error box with `key` while the dialog fails to come up.
    int Execute(Key key) {
        Dialog dialog(nullptr, GetParam());
        UserThread user([&] {
            Play("Application Error", [key](const DialogUser& box) {
                if (const auto texts = box.Texts()) {
                    std::string text;
                    for (const std::string& shown : *texts)
                        if (shown.starts_with("Error")) {
                            text = shown;
                            break;
                        }
                    EXPECT_EQ(text, "Error code = 2. Continue?");
                }
                box.Press({key});
            });
        });
        return dialog.Execute();
    }
};

TEST_P(UncreatableDialog, YesGoesOnAsCancel) {
    EXPECT_EQ(Execute(Key::Y), IDCANCEL);
}

TEST_P(UncreatableDialog, NoEndsTheProgramWithTheReportedCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Execute(Key::N), testing::ExitedWithCode(DialogNotCreated), "");
}

// A missing template, and a template with a control class nobody knows.
INSTANTIATE_TEST_SUITE_P(Dialog, UncreatableDialog, testing::Values("NOSUCH", "BROKEN"));

// The parent's timer and messages posted to it are handled while the dialog runs.
TEST_F(DialogTransfer, ParentKeepsItsTimerAndPostedMessagesWhileOpen) {
    BusyParent parent;
    ASSERT_NE(SetTimer(parent.HWindow, 7, 20), 0);

    Buffer buffer = Loaded();
    TransferDialog dialog(&parent);
    dialog.SetTransferBuffer(&buffer);
    UserThread user([&] {
        if (!Play(Template.Caption, [&](const DialogUser& user) {
                parent.PostAndWaitForTicks();
                user.Press({Key::Escape});
            }))
            PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_GE(parent.ticks, 5);
    EXPECT_EQ(parent.posted, 5);
}

} // namespace
} // namespace kronvel::test
