// Moving the bar by dragging it, and keeping its place.
#include "tests/e2e/drag_steps.h"
#include "tests/e2e/first_run_record.h"

namespace kronvel::e2e {
namespace {

class Dragging : public FirstRunTest {};

TEST_F(Dragging, BarFollowsThePointerAndTheReleaseSavesThePlace) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ExpectDragAndReleaseSave(bar, saves, ConfigFile());
}

TEST_F(Dragging, ClickWithoutMovingSavesTheSamePlace) {
    SaveCounter saves(StartDir, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ClickInWindow(bar, 150, 12);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    const Geometry still = WindowGeometry(bar);
    EXPECT_EQ(still.X, 4);
    EXPECT_EQ(still.Y, 4);
}

TEST_F(Dragging, PlacePartlyOffTheScreenIsKeptForTheNextStart) {
    SaveCounter saves(StartDir, "kv.cfg");
    std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    // Pressed near the panel's right end, released near the screen's corner.
    PressAndMove(4 + 300, 4 + 12, 50, 2);
    EXPECT_TRUE(WaitUntil(Patience, [&] { return WindowGeometry(bar).X == -250; }))
        << "the bar is at x " << WindowGeometry(bar).X;
    ReleaseButton();
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }))
        << saves.Count() << " saves";
    const auto record = ReadBytes(ConfigFile());
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(Word(record, WindowXOffset), -250);
    EXPECT_EQ(Word(record, WindowYOffset), -10);

    // The Close button is still on the screen, at x 99 to 115.
    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0) << Bar->StandardError();
    bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const Geometry again = WindowGeometry(bar);
    EXPECT_EQ(again.X, -250);
    EXPECT_EQ(again.Y, -10);
}

// Settings kept in a folder of their own and linked: the bar starts where the linked file says,
// and the save after a drag rewrites that file, not the link.
TEST_F(Dragging, LinkedConfigFileIsReadAndSavedThroughItsLink) {
    std::vector<uint8_t> record;
    ASSERT_NO_FATAL_FAILURE(RecordOfAFirstRun(record));
    SetWord(record, WindowXOffset, 40);
    SetWord(record, WindowYOffset, 50);
    const std::filesystem::path dotfiles = Dir.Path() / "dotfiles";
    std::filesystem::create_directory(dotfiles);
    WriteBytes(dotfiles / "kv.cfg", record);
    std::filesystem::remove(ConfigFile());
    std::filesystem::create_symlink("../dotfiles/kv.cfg", ConfigFile());

    SaveCounter saves(dotfiles, "kv.cfg");
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    const Geometry start = WindowGeometry(bar);
    EXPECT_EQ(start.X, 40);
    EXPECT_EQ(start.Y, 50);
    PressAndMove(40 + 100, 50 + 10, 40 + 100 + 60, 50 + 10 + 70);
    ASSERT_TRUE(WaitUntil(Patience, [&] { return WindowGeometry(bar).X == 100; }));
    ReleaseButton();
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    EXPECT_TRUE(std::filesystem::is_symlink(ConfigFile()));
    EXPECT_EQ(std::filesystem::read_symlink(ConfigFile()), "../dotfiles/kv.cfg");
    record = ReadBytes(dotfiles / "kv.cfg");
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(Word(record, WindowXOffset), 100);
    EXPECT_EQ(Word(record, WindowYOffset), 120);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dotfiles), {}), 1);
}

} // namespace
} // namespace kronvel::e2e
