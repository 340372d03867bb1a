// A dialog from a small template of our own, driven with real X input: what reaches the
// transfer buffer on OK, and what does not on Cancel and Escape.
#include "tests/platform/contract/transfer_test.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "platform/timer.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/desktop_test_objects.h"
#include "tests/platform/contract/transfer_dialog.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace kronvel::test {
namespace {

constexpr DialogTemplate Dialogs[] = {Template, Broken};

constexpr const char* Caption = "Transfer Test";

using Commands = std::vector<std::string>;

class DialogTransfer : public TransferTest<Commands> {
  protected:
    static void SetUpTestSuite() {
        static const ResourceTable table{Dialogs, {}, 0};
        UseResources(table);
    }

    int Run(Buffer& buffer, const Commands& commands) override {
        TransferDialog dialog(nullptr, fillText);
        dialog.SetTransferBuffer(&buffer);
        Driver user([&] {
            if (!ActOn(Caption, commands)) {
                ADD_FAILURE() << "xdotool could not play the user";
                PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
            }
        });
        return dialog.Execute();
    }
};

TEST_F(DialogTransfer, OkWithoutChangesGivesBackWhatWasLoaded) {
    Buffer buffer = Loaded();
    EXPECT_EQ(Run(buffer, {"key Return"}), IDOK);
    ExpectChecks(buffer, 1, 0);
    ExpectRadios(buffer, 0, 1, 0);
    ExpectTexts(buffer, "ab", "hello");
}

class RadioCombinations : public DialogTransfer, public testing::WithParamInterface<RadioCase> {};

// Each radio button is set by itself from its word, so two set or none set stays so.
TEST_P(RadioCombinations, ShowAsLoadedAndComeBackUnchanged) {
    const RadioCase c = GetParam();
    Buffer buffer{0, 0, c.Red, c.Green, c.Blue, "", ""};
    EXPECT_EQ(Run(buffer, {"key Return"}), IDOK);
    ExpectRadios(buffer, c.Red, c.Green, c.Blue);
}

INSTANTIATE_TEST_SUITE_P(Dialog, RadioCombinations, testing::ValuesIn(RadioCases), CaseName);

TEST_F(DialogTransfer, WordOtherThanZeroOrOneShowsClearAndComesBackZero) {
    Buffer buffer{2, 0xFFFF, 0, 0, 7, "", ""};
    EXPECT_EQ(Run(buffer, {"key Return"}), IDOK);
    ExpectChecks(buffer, 0, 0);
    EXPECT_EQ(buffer.Blue, 0);
}

TEST_F(DialogTransfer, ChoosingARadioWithTheMouseClearsTheOthersOfItsGroup) {
    Buffer buffer{0, 0, 1, 1, 0, "", ""};
    EXPECT_EQ(Run(buffer, {"mousemove --window %1 180 78 click 1", "key Return"}), IDOK);
    ExpectRadios(buffer, 0, 0, 1);
}

TEST_F(DialogTransfer, ClickingACheckBoxTogglesIt) {
    Buffer buffer = Loaded();
    EXPECT_EQ(Run(buffer, {"mousemove --window %1 40 30 click 1",
                           "mousemove --window %1 40 54 click 1", "key Return"}),
              IDOK);
    ExpectChecks(buffer, 0, 1);
}

struct CloseCase {
    const char* Name;
    const char* Commands;
};

class ClosingWithoutOk : public DialogTransfer, public testing::WithParamInterface<CloseCase> {};

// Every control changed first: the checks and a radio by mouse, both edits by typing.
TEST_P(ClosingWithoutOk, CopiesNothing) {
    const std::vector<std::string> changeAll = {"mousemove --window %1 40 30 click 1",
                                                "mousemove --window %1 180 78 click 1",
                                                "mousemove --window %1 40 112 click 1",
                                                "key End",
                                                "type xy",
                                                "mousemove --window %1 200 112 click 1",
                                                "key End",
                                                "type zz"};
    Buffer buffer = Loaded();
    const Buffer before = buffer;
    auto commands = changeAll;
    commands.push_back(GetParam().Commands);
    EXPECT_EQ(Run(buffer, commands), IDCANCEL);
    EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, ClosingWithoutOk,
    testing::Values(CloseCase{"Escape", "key Escape"},
                    CloseCase{"CancelButton", "mousemove --window %1 130 210 click 1"},
                    CloseCase{"WindowManagersClose",
                              "exec --sync " KRONVEL_CLOSE_REQUEST_TOOL " %1"}),
    CaseName);

// Typing stops at the text size minus one; OK gives the text and a zero byte.
TEST_F(DialogTransfer, TypingIsLimitedToTextSizeMinusOne) {
    Buffer buffer{};
    EXPECT_EQ(Run(buffer, {"mousemove --window %1 40 112 click 1", "type 123456789",
                           "mousemove --window %1 200 112 click 1", std::string("type ") + LongText,
                           "key Return"}),
              IDOK);
    EXPECT_EQ(std::string(buffer.Short, 4), std::string("123\0", 4));
    EXPECT_EQ(std::string(buffer.Long, 20), std::string(LongText, 19) + '\0');
}

class ByteLimit : public DialogTransfer,
                  public testing::WithParamInterface<ByteLimitCase<Commands>> {};

TEST_P(ByteLimit, CountsBytesAndNeverTakesPartOfACharacter) {
    ExpectBytesCounted(GetParam());
}

constexpr const char* ClickShort = "mousemove --window %1 40 112 click 1";
constexpr const char* ClickLong = "mousemove --window %1 200 112 click 1";

INSTANTIATE_TEST_SUITE_P(
    Dialog, ByteLimit,
    testing::Values(ByteLimitCase<Commands>{"Typed",
                                            "",
                                            {ClickShort, "type ééé1", ClickLong,
                                             "type /tmp/x" + Accents(10) + ".wav", "key Return"},
                                            "é1",
                                            "/tmp/x" + Accents(6) + "."},
                    // The long field's text copied, then pasted into the short one and four times
                    // behind itself.
                    ByteLimitCase<Commands>{"Pasted",
                                            Accents(3),
                                            {ClickLong, "key End shift+Home ctrl+c", ClickShort,
                                             "key ctrl+v", ClickLong,
                                             "key End ctrl+v ctrl+v ctrl+v ctrl+v", "key Return"},
                                            Accents(1),
                                            Accents(9)}),
    CaseName);

// A loaded text without its zero byte shows no more than fits, and whole characters only.
TEST_F(DialogTransfer, UnterminatedLoadedTextShowsWholeCharactersOnly) {
    Buffer buffer{};
    const std::string full = "ab" + Accents(9); // 20 bytes, the whole part
    std::memcpy(buffer.Long, full.data(), sizeof buffer.Long);
    EXPECT_EQ(Run(buffer, {"key Return"}), IDOK);
    EXPECT_EQ(Text(buffer.Long, 20), "ab" + Accents(8));
}

class CutAtOk : public DialogTransfer, public testing::WithParamInterface<FillCase> {};

// A text set by code is not held to the limit, but OK cuts it, never inside a character.
TEST_P(CutAtOk, BoundCommandSetsAnEditTextThatOkCuts) {
    Buffer buffer = Loaded();
    fillText = GetParam().Fill;
    EXPECT_EQ(Run(buffer, {"mousemove --window %1 232 210 click 1", "key Return"}), IDOK);
    EXPECT_EQ(Text(buffer.Long, 20), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Dialog, CutAtOk, testing::ValuesIn(FillCases), CaseName);

struct TabCase {
    const char* Name;
    int Tabs;
    const char* Keys;
    Buffer Expected;
};

class TabOrder : public DialogTransfer, public testing::WithParamInterface<TabCase> {};

// Focus starts on OK; Tab goes on in resource order over the tab stops only, so the radio
// buttons are passed by.
TEST_P(TabOrder, VisitsTabStopsInResourceOrder) {
    const TabCase c = GetParam();
    Buffer buffer{0, 0, 0, 0, 0, "", ""};
    std::string tabs = "key";
    for (int i = 0; i < c.Tabs; ++i)
        tabs += " Tab";
    EXPECT_EQ(Run(buffer, {tabs, c.Keys, "key Return"}), IDOK);
    EXPECT_EQ(std::memcmp(&buffer, &c.Expected, sizeof buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, TabOrder,
    testing::Values(TabCase{"First", 2, "key space", {1, 0, 0, 0, 0, "", ""}},
                    TabCase{"Second", 3, "key space", {0, 1, 0, 0, 0, "", ""}},
                    TabCase{"ShortEditAfterTheRadios", 4, "type x", {0, 0, 0, 0, 0, "x", ""}},
                    TabCase{"LongEdit", 5, "type y", {0, 0, 0, 0, 0, "", "y"}},
                    TabCase{"RoundToFirst", 9, "key space", {1, 0, 0, 0, 0, "", ""}}),
    CaseName);

class UncreatableDialog : public DialogTransfer, public testing::WithParamInterface<const char*> {
  protected:
    // Answers the error box with `key` while the dialog fails to come up.
    int Execute(const char* key) {
        Dialog dialog(nullptr, GetParam());
        Driver user([&] {
            if (!ActOn("Application Error", {std::string("key ") + key}))
                ADD_FAILURE() << "no error box";
        });
        return dialog.Execute();
    }
};

TEST_P(UncreatableDialog, YesGoesOnAsCancel) {
    EXPECT_EQ(Execute("y"), IDCANCEL);
}

TEST_P(UncreatableDialog, NoEndsTheProgramWithTheReportedCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Execute("n"), testing::ExitedWithCode(DialogNotCreated), "");
}

// A missing template, and a template with a control class nobody knows.
INSTANTIATE_TEST_SUITE_P(Dialog, UncreatableDialog, testing::Values("NOSUCH", "BROKEN"));

class MainWindow : public Window {
  public:
    explicit MainWindow(bool& destroyed) : Window(nullptr, "Main window"), destroyed(destroyed) {
        Attr.Style = WS_POPUP;
        Attr.X = 20;
        Attr.Y = 20;
        Attr.W = 200;
        Attr.H = 30;
    }
    ~MainWindow() override { destroyed = true; }

  private:
    bool& destroyed;
};

struct ClosingCase {
    const char* Resource;
    const char* Showing; // the caption of what shows while the close request comes
};

class ClosingTheMainWindow : public DialogTransfer,
                             public testing::WithParamInterface<ClosingCase> {};

// The window manager's close request to the main window while a dialog runs, or while the box
// says that one cannot be made: the run ends as Cancel would, copying nothing, and the main
// window goes once the handler that ran the dialog has returned.
TEST_P(ClosingTheMainWindow, EndsTheRunAsCancelAndTheWindowGoesAfterTheHandler) {
    constexpr uint16_t RunTheDialog = 0x0400;
    TestApp app;
    bool destroyed = false;
    auto* main = new MainWindow(destroyed);
    app.MainWindow = main;
    ASSERT_TRUE(main->Create());
    main->Show();

    Buffer buffer = Loaded();
    const Buffer before = buffer;
    int result = 0;
    bool goneDuringTheRun = true;
    main->OnMessage(RunTheDialog, [&](Message&) {
        TransferDialog dialog(main, LongText, GetParam().Resource);
        dialog.SetTransferBuffer(&buffer);
        result = dialog.Execute();
        goneDuringTheRun = destroyed;
    });
    Driver user([&] {
        const auto mainWindow = WindowNamed("Main window");
        if (!mainWindow || !WindowNamed(GetParam().Showing)) {
            ADD_FAILURE() << GetParam().Showing << " did not show";
            return;
        }
        if (std::system((std::string(KRONVEL_CLOSE_REQUEST_TOOL) + " " + *mainWindow).c_str()) != 0)
            ADD_FAILURE() << "the close request was not sent";
        // A lost close request would leave the run going: the test then ends it itself.
        const std::string showing =
            std::string("search --onlyvisible --name '^") + GetParam().Showing + "$'";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Xdotool(showing) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "the close request was lost";
            ActOn(GetParam().Showing, {"key Escape y"});
        }
    });
    PostMessage(main->HWindow, RunTheDialog, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!destroyed && std::chrono::steady_clock::now() < deadline)
        PumpMessages(0.05);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(goneDuringTheRun);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
    EXPECT_FALSE(PumpMessages(0)) << "the quit message follows";
}

INSTANTIATE_TEST_SUITE_P(Dialog, ClosingTheMainWindow,
                         testing::Values(ClosingCase{"TRANSFER", Caption},
                                         ClosingCase{"NOSUCH", "Application Error"}),
                         [](const auto& info) { return std::string(info.param.Resource); });

// The parent's timer and messages posted to it are handled while the dialog runs.
TEST_F(DialogTransfer, ParentKeepsItsTimerAndPostedMessagesWhileOpen) {
    BusyParent parent;
    ASSERT_NE(SetTimer(parent.HWindow, 7, 20), 0);

    Buffer buffer = Loaded();
    TransferDialog dialog(&parent);
    dialog.SetTransferBuffer(&buffer);
    Driver user([&] {
        if (!WindowNamed(Caption)) {
            ADD_FAILURE() << "the dialog did not show";
            PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        parent.PostAndWaitForTicks();
        ActOn(Caption, {"key Escape"});
    });
    const int result = dialog.Execute();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_GE(parent.ticks, 5);
    EXPECT_EQ(parent.posted, 5);
}

} // namespace
} // namespace kronvel::test
