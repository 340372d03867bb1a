// An application whose main window cannot be made, on a real X server: the user answers the
// "Error code = -3. Continue?" box.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kronvel {
namespace {

using test::ActOn;
using test::Driver;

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
int RunAnswering(App& app, const char* key) {
    Driver user([key] {
        if (!ActOn("Application Error", {std::string("key ") + key}))
            ADD_FAILURE() << "no error box";
    });
    return app.Run();
}

TEST(DesktopMainWindow, YesWithoutAWindowObjectEndsTheRunWithZero) {
    App app([] { return nullptr; });
    EXPECT_EQ(RunAnswering(app, "y"), 0);
}

TEST(DesktopMainWindow, YesReleasesTheUnmadeWindowAndEndsTheRunWithZero) {
    bool released = false;
    App app([&] { return new Unmade(released); });
    EXPECT_EQ(RunAnswering(app, "y"), 0);
    EXPECT_TRUE(released);
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_FALSE(test::Xdotool("search --onlyvisible --name '^Unmade$'")) << "a window came up";
}

TEST(DesktopMainWindowDeathTest, NoEndsTheProgramWithTheReportedCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bool released = false;
    EXPECT_EXIT(
        {
            App app([&] { return new Unmade(released); });
            RunAnswering(app, "n");
        },
        testing::ExitedWithCode(EM_INVALIDMAINWINDOW & 0xFF), "");
}

} // namespace
} // namespace kronvel
