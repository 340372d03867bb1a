// An application whose main window cannot be made, on a real X server: the user answers the
// "Error code = -3. Continue?" box.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "tests/platform/contract/dialog_user.h"
#include "tests/support/user_thread.h"
#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kronvel {
namespace {

using test::DialogUser;
using test::Key;

class App : public Application {
  public:
    explicit App(std::function<Window*()> makeMainWindow)
        : Application("Kronvel"), makeMainWindow(std::move(makeMainWindow)) {}

  protected:
    void InitMainWindow() override { MainWindow = makeMainWindow(); }

  private:
    std::function<Window*()> makeMainWindow;
};

// A push button has no parent here to be made in, so its window cannot be created.
class Unmade : public Button {
  public:
    explicit Unmade(bool& released)
        : Button(nullptr, 610, "Unmade", 0, 0, 40, 20, false), released(released) {}
    ~Unmade() override { released = true; }

  private:
    bool& released;
};

// Runs the application while the user answers the box with `key`.
int RunAnswering(App& app, Key key) {
    test::UserThread user([key] {
        test::Play("Application Error", [key](const DialogUser& box) { box.Press({key}); });
    });
    return app.Run();
}

TEST(DesktopMainWindow, YesWithoutAWindowObjectEndsTheRunWithZero) {
    App app([] { return nullptr; });
    EXPECT_EQ(RunAnswering(app, Key::Y), 0);
}

TEST(DesktopMainWindow, YesReleasesTheUnmadeWindowAndEndsTheRunWithZero) {
    bool released = false;
    App app([&] { return new Unmade(released); });
    EXPECT_EQ(RunAnswering(app, Key::Y), 0);
    EXPECT_TRUE(released);
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_FALSE(test::WindowVisible("Unmade")) << "a window came up";
}

TEST(DesktopMainWindowDeathTest, NoEndsTheProgramWithTheReportedCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bool released = false;
    EXPECT_EXIT(
        {
            App app([&] { return new Unmade(released); });
            RunAnswering(app, Key::N);
        },
        testing::ExitedWithCode(EM_INVALIDMAINWINDOW & 0xFF), "");
}

} // namespace
} // namespace kronvel
