// What each way of ending the bar does with kv.cfg. Its close button and the window manager's
// close save it as they end it; a signal (pkill's SIGTERM, Ctrl+C's SIGINT, the session's) ends
// it at once without a save, and the bar's place is kept all the same: every change was saved
// when it was made, the place at the drag's end. So a place written into kv.cfg while the bar
// runs stays after a signal and is written over by a close.
#include "tests/e2e/drag_steps.h"

#include <csignal>
#include <cstring>

namespace kronvel::e2e {
namespace {

class Ending : public BarTest {
  protected:
    void WritePlace(int x, int y) {
        auto record = ReadBytes(ConfigFile());
        ASSERT_EQ(record.size(), 128u);
        SetWord(record, WindowXOffset, x);
        SetWord(record, WindowYOffset, y);
        WriteBytes(ConfigFile(), record);
    }
    void ExpectPlace(int x, int y) {
        const auto record = ReadBytes(ConfigFile());
        ASSERT_EQ(record.size(), 128u);
        EXPECT_EQ(Word(record, WindowXOffset), x);
        EXPECT_EQ(Word(record, WindowYOffset), y);
    }
    void ExpectBarAt(int x, int y) {
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        const Geometry place = WindowGeometry(bar);
        EXPECT_EQ(place.X, x);
        EXPECT_EQ(place.Y, y);
    }
};

TEST_F(Ending, ASignalEndsTheBarWithoutASaveAndItsDraggedPlaceIsKept) {
    std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    SaveCounter saves(StartDir, "kv.cfg");
    ExpectDragAndReleaseSave(bar, saves, ConfigFile());
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        kill(Bar->Pid(), signal);
        EXPECT_EQ(Bar->WaitForExit(), 128 + signal);
        EXPECT_EQ(saves.Count(), 1) << "it saved as it ended";
        ExpectBarAt(234, 179);
    }

    // A place written while it runs, as the README's recovery writes it, stays.
    WritePlace(50, 60);
    kill(Bar->Pid(), SIGTERM);
    EXPECT_EQ(Bar->WaitForExit(), 128 + SIGTERM);
    ExpectPlace(50, 60);
    ExpectBarAt(50, 60);
}

TEST_F(Ending, TheCloseButtonAndTheWindowManagersCloseSaveAsTheyEnd) {
    const struct {
        const char* Way;
        void (*End)(const std::string& bar);
    } ways[] = {
        {"close button", [](const std::string& bar) { ClickInWindow(bar, CloseX, ButtonY); }},
        {"window manager's close", SendCloseRequest}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        std::filesystem::remove(ConfigFile());
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        way.End(bar);
        ASSERT_EQ(Bar->WaitForExit(), 0);
        ExpectPlace(4, 4);
        // Written while it runs, the place is written over by the bar's own.
        ASSERT_FALSE(StartBar().empty());
        WritePlace(50, 60);
        way.End(WaitForWindow(BarName));
        ASSERT_EQ(Bar->WaitForExit(), 0);
        ExpectPlace(4, 4);
    }
}

} // namespace
} // namespace kronvel::e2e
