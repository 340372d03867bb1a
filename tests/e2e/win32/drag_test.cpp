// Moving kronvel.exe's bar by dragging it, and keeping its place.
#include "tests/e2e/drag_steps.h"
#include "tests/e2e/win32/windows_bar.h"

namespace kronvel::e2e {
namespace {

class WindowsDrag : public WindowsBarTest {};

TEST_F(WindowsDrag, BarFollowsThePointerAndEachReleaseSavesThePlace) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ExpectDragAndReleaseSave(bar, saves, ConfigFile());
    const auto record = ReadBytes(ConfigFile());

    // A click without moving saves the same place again.
    ClickInWindow(bar, 150, 12);
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 2; }));
    const Geometry still = WindowGeometry(bar);
    EXPECT_EQ(still.X, 234);
    EXPECT_EQ(still.Y, 179);
    EXPECT_EQ(ReadBytes(ConfigFile()), record);
}

} // namespace
} // namespace kronvel::e2e
