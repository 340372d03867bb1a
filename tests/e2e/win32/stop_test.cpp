// kronvel.exe's run-time error stop at start-up.
#include "tests/e2e/win32/windows_bar.h"

namespace kronvel::e2e {
namespace {

class WindowsStop : public WindowsBarTest {};

TEST_F(WindowsStop, ShortConfigFileShowsTheErrorBoxBeforeAnyBarAndOkEndsWith100) {
    WriteBytes(ConfigFile(), std::vector<uint8_t>(127, 0));
    Bar = std::make_unique<BarProcess>(WindowsBuild(), StartDir);
    const std::string box = WaitForWindow("Error");
    ASSERT_FALSE(box.empty());
    // The box's line goes to standard error too.
    EXPECT_TRUE(WaitUntil(Patience, [&] {
        return Bar->StandardError().find("Runtime error 100 at 0001:0020.") != std::string::npos;
    })) << Bar->StandardError();
    EXPECT_FALSE(WindowVisible(BarName));
    PressKeys(box, "Return");
    EXPECT_EQ(Bar->WaitForExit(), 100);
    EXPECT_EQ(ReadBytes(ConfigFile()).size(), 127u);
}

} // namespace
} // namespace kronvel::e2e
