// Messages and the error reports without a display: the layer also works on a machine that
// has none.
#include "platform/message_box.h"
#include "tests/platform/contract/desktop_test_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kronvel {
namespace {

// Holds also when the developer's shell has a display, for the tests of this program that
// need none either.
const bool displayHidden = (unsetenv("DISPLAY"), true);

using test::TestApp;

TEST(DesktopMessages, WithoutADisplayRunSaysSoAndFails) {
    TestApp app;
    testing::internal::CaptureStderr();
    const int code = app.Run();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("display"), std::string::npos);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

TEST(DesktopMessages, WithoutADisplayAMessageBoxWritesAndAnswersItsDefault) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        MessageBox(0, "Error code = 2. Continue?", "Application Error", MB_YESNO | MB_ICONSTOP),
        IDYES);
    EXPECT_EQ(MessageBox(0, "Nothing to see", nullptr, MB_OK), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Application Error: Error code = 2. Continue?\nError: Nothing to see\n");
}

TEST(DesktopMessagesDeathTest, RuntimeErrorStopsWithItsNumberAndOneLine) {
    EXPECT_EXIT(StopWithRuntimeError(100, 0x0001, 0x02AB), testing::ExitedWithCode(100),
                "^Runtime error 100 at 0001:02AB\\.\n$");
}

} // namespace
} // namespace kronvel
