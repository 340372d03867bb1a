// What the X11 backend's transfer dialog does besides what every backend's does: the window
// manager's close request to the main window while a dialog runs.
#include "tests/platform/contract/transfer_test.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "tests/platform/contract/desktop_test_objects.h"
#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

namespace kronvel::test {
namespace {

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
    UserThread user([&] {
        const XWindow mainWindow = WaitForWindow("Main window");
        if (mainWindow.empty() || WaitForWindow(GetParam().Showing).empty()) {
            ADD_FAILURE() << GetParam().Showing << " did not show";
            return;
        }
        SendCloseRequest(mainWindow);
        // A lost close request would leave the run going: the test then ends it itself.
        if (!WaitForWindowGone(GetParam().Showing, 10)) {
            ADD_FAILURE() << "the close request was lost";
            if (Focus(WaitForWindow(GetParam().Showing)))
                Press("Escape y");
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
    const TestApp next; // the dialogs of the tests after this one run without that quit message
}

INSTANTIATE_TEST_SUITE_P(Dialog, ClosingTheMainWindow,
                         testing::Values(ClosingCase{"TRANSFER", "Transfer Test"},
                                         ClosingCase{"NOSUCH", "Application Error"}),
                         [](const auto& info) { return std::string(info.param.Resource); });

} // namespace
} // namespace kronvel::test
