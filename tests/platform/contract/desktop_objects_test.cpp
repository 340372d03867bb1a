// Window objects, dispatch, posted messages, timers and the close request as every backend
// gives them; nothing here needs a window on the screen.
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tests/platform/contract/desktop_test_objects.h"
#include "tests/support/pump_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace kronvel {
namespace {

using test::Probe;
using test::PumpUntil;
using test::TestApp;

// Each test starts under a fresh application, without a quit message that one before it left.
class DesktopObjects : public testing::Test {
  protected:
    // As a fixture member it outlives every local of a test body, so windows declared there go
    // before the application does.
    TestApp app;
};

// A command goes by its control id alone: 610 reaches its own handler, and neither 610 nor the
// unbound 620 falls back to the handler bound to WM_COMMAND as a number.
TEST_F(DesktopObjects, DispatchGoesByNumberAndCommandsByControlId) {
    Probe window;
    std::vector<std::string> heard;
    window.OnMessage(WM_TIMER,
                     [&](Message& m) { heard.push_back("timer " + std::to_string(m.WParam)); });
    window.OnMessage(WM_COMMAND, [&](Message&) { heard.push_back("any command"); });
    window.OnCommand(610, [&](Message& m) {
        heard.push_back("610 " + std::to_string(m.LParamLo()) + "," + std::to_string(m.LParamHi()));
    });

    Message tick{window.HWindow, WM_TIMER, 303, 0};
    window.Dispatch(tick);
    // The low word holds -5 as 65531; LParamLo must give it back signed, as a mouse position left
    // of a window needs, while the high word stays 7.
    Message about{window.HWindow, WM_COMMAND, 610, MakeLong(uint16_t(-5), 7)};
    window.Dispatch(about);
    Message unbound{window.HWindow, WM_COMMAND, 620, 0};
    window.Dispatch(unbound);
    // A message number without a handler must pass through Dispatch without effect, so this adds
    // nothing to the list below.
    Message unknown{window.HWindow, WM_LBUTTONDOWN, 0, 0};
    window.Dispatch(unknown);

    EXPECT_EQ(heard, (std::vector<std::string>{"timer 303", "610 -5,7"}));
}

TEST_F(DesktopObjects, PostedFromAnotherThreadArriveInOrderOnThisThread) {
    Probe window;
    std::vector<uint16_t> order;
    bool onThisThread = true;
    const auto uiThread = std::this_thread::get_id();
    window.OnMessage(MM_MCINOTIFY, [&](Message& m) {
        order.push_back(m.WParam);
        // Once false it stays false, so a single call on the wrong thread among the 2000 fails the
        // test.
        onThisThread = onThisThread && std::this_thread::get_id() == uiThread;
    });
    constexpr int count = 2000;
    std::thread poster([&] {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(PostMessage(window.HWindow, MM_MCINOTIFY, uint16_t(i), 0));
        }
    });
    // Pumping starts before the join, so messages are taken out while the other thread may still
    // be putting them in. The handler runs only from this pump, which is why the list needs no
    // lock.
    ASSERT_TRUE(PumpUntil([&] { return order.size() == count; }));
    poster.join();
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(order[i], i);
    }
    EXPECT_TRUE(onThisThread);
}

TEST_F(DesktopObjects, PostingNeedsALiveWindowAndWorksBeforeCreation) {
    EXPECT_FALSE(PostMessage(0, WM_TIMER, 0, 0));
    HWND gone = 0;
    {
        Probe window;
        gone = window.HWindow;
    }
    // The number outlives its window here: both the lookup and the post must notice that nothing
    // stands behind it any more.
    EXPECT_EQ(WindowFromHandle(gone), nullptr);
    EXPECT_FALSE(PostMessage(gone, WM_TIMER, 0, 0));

    Probe window; // never created: the handle is good from construction on
    EXPECT_EQ(WindowFromHandle(window.HWindow), &window);
    int heard = 0;
    window.OnMessage(WM_TIMER, [&](Message&) { ++heard; });
    ASSERT_TRUE(PostMessage(window.HWindow, WM_TIMER, 0, 0));
    EXPECT_TRUE(PumpUntil([&] { return heard == 1; }));
}

TEST_F(DesktopObjects, AMessageForAWindowThatWentIsDropped) {
    bool destroyed = false;
    auto* window = new Probe(nullptr, &destroyed);
    int heard = 0;
    window->OnMessage(WM_TIMER, [&](Message&) { ++heard; });
    // Accepted while the window lives; the window goes before any pump can deliver it.
    ASSERT_TRUE(PostMessage(window->HWindow, WM_TIMER, 0, 0));
    delete window;
    Probe witness;
    bool witnessHeard = false;
    witness.OnMessage(WM_TIMER, [&](Message&) { witnessHeard = true; });
    // Posted after the lost message, so once the witness has heard this one, the turn of the
    // earlier one has passed and a count of 0 means it was dropped, not merely late.
    PostMessage(witness.HWindow, WM_TIMER, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return witnessHeard; }));
    EXPECT_EQ(heard, 0);
}

TEST_F(DesktopObjects, TimerTicksWithItsIdUntilKilledOrItsWindowGoes) {
    auto* window = new Probe;
    std::vector<uint16_t> ticks;
    window->OnMessage(WM_TIMER, [&](Message& m) { ticks.push_back(m.WParam); });
    ASSERT_EQ(SetTimer(window->HWindow, 303, 20), 303);
    ASSERT_EQ(SetTimer(window->HWindow, 7, 20), 7);
    // Three ticks of each show that a timer repeats and that two timers of one window run side by
    // side, told apart by WParam.
    ASSERT_TRUE(PumpUntil([&] {
        return std::count(ticks.begin(), ticks.end(), 303) >= 3 &&
               std::count(ticks.begin(), ticks.end(), 7) >= 3;
    }));
    EXPECT_TRUE(KillTimer(window->HWindow, 7));
    // The second kill finds nothing to end and says so.
    EXPECT_FALSE(KillTimer(window->HWindow, 7));
    // Cleared after the kill, so a 7 in the list can only have come later. Both timers have the
    // same period, so three more ticks of 303 leave 7 ample time to show itself if it still ran.
    ticks.clear();
    ASSERT_TRUE(PumpUntil([&] { return std::count(ticks.begin(), ticks.end(), 303) >= 3; }));
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 7), 0);

    // Copied first, since the object cannot be asked for its handle after the delete.
    const HWND handle = window->HWindow;
    delete window;
    EXPECT_FALSE(KillTimer(handle, 303)); // ended with the window
    // A fresh window may get the same handle: it must not inherit the ticks.
    Probe next;
    int nextTicks = 0;
    next.OnMessage(WM_TIMER, [&](Message&) { ++nextTicks; });
    // A tick that must not come gives no condition to wait for, so this pumps for a fixed while
    // instead.
    PumpMessages(0.1);
    EXPECT_EQ(nextTicks, 0);
}

TEST_F(DesktopObjects, NoTimerForAWindowThatDoesNotExist) {
    // A successful call returns the timer's id, as 303 and 7 above, so 0 is free to mean refusal.
    EXPECT_EQ(SetTimer(0, 303, 5000), 0);
    HWND gone = 0;
    {
        Probe window;
        gone = window.HWindow;
    }
    EXPECT_EQ(SetTimer(gone, 303, 5000), 0);
}

TEST_F(DesktopObjects, ReleaseFromInsideAHandlerWaitsUntilTheHandlerReturns) {
    bool destroyed = false;
    auto* window = new Probe(nullptr, &destroyed);
    // Starts as the failing value: the check at the end passes only if the handler ran and saw the
    // window still alive after asking for its release.
    bool destroyedInside = true;
    window->OnMessage(WM_TIMER, [&](Message&) {
        // Deleting at once would destroy the window, and this very closure with it, while both are
        // in use; the release has to wait for the handler's return.
        DestroyWindowObject(window);
        destroyedInside = destroyed;
    });
    PostMessage(window->HWindow, WM_TIMER, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));
    EXPECT_FALSE(destroyedInside);
}

TEST_F(DesktopObjects, AParentOwnsItsChildrenAndAChildMayGoAlone) {
    bool parentGone = false, firstGone = false, secondGone = false;
    auto* parent = new Probe(nullptr, &parentGone);
    auto* first = new Probe(parent, &firstGone);
    // Never deleted by the test: the parent owns it, and secondGone below shows that it goes with
    // the parent.
    new Probe(parent, &secondGone);
    ASSERT_EQ(parent->Children().size(), 2u);

    DestroyWindowObject(first); // outside any handler: at once
    EXPECT_TRUE(firstGone);
    // The child that went alone must also leave the parent's list, or the parent would delete it a
    // second time.
    ASSERT_EQ(parent->Children().size(), 1u);

    delete parent;
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(secondGone);
}

// While its children go, a window that is going is found no more and takes no message: nothing
// reaches it, not from the toolkit either, once what derives from it has gone.
TEST_F(DesktopObjects, AWindowThatIsGoingIsFoundNoMoreWhileItsChildrenGo) {
    struct Seen {
        Window* found = nullptr;
        // Starts as the opposite of what is expected, so a false at the end also proves that the
        // child's destructor ran; a null `found` alone would not.
        bool posted = true;
    } seen;
    class Child : public Window {
      public:
        // The handle is copied while the parent is whole, because the destructor runs in the
        // middle of the parent's own destruction and must not read from it then.
        Child(Window* parent, Seen& seen)
            : Window(parent, "child"), parentHandle(parent->HWindow), seen(seen) {}
        ~Child() override {
            seen.found = WindowFromHandle(parentHandle);
            seen.posted = PostMessage(parentHandle, WM_TIMER, 0, 0);
        }

      private:
        HWND parentHandle;
        Seen& seen;
    };
    auto* parent = new Probe;
    new Child(parent, seen);
    delete parent;
    EXPECT_EQ(seen.found, nullptr);
    EXPECT_FALSE(seen.posted);
}

TEST_F(DesktopObjects, DestroyingTheMainWindowPostsQuit) {
    bool childGone = false;
    app.MainWindow = new Probe;
    new Probe(app.MainWindow, &childGone);
    // True means that no quit is waiting yet, so the false at the end comes from the delete.
    ASSERT_TRUE(PumpMessages(0));
    delete app.MainWindow;
    EXPECT_TRUE(childGone);
    // The window's going clears the application's pointer, which would otherwise dangle.
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_FALSE(PumpMessages(0));
}

TEST_F(DesktopObjects, CloseRequestAsksApplicationAndWindowThenReleases) {
    struct Case {
        bool appAgrees, windowAgrees, released;
    };
    // Either refusal alone must be enough to keep the window, so each is tried with the other side
    // agreeing.
    for (const Case c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        // The first case ends in a quit message; a new application for each case keeps it from the
        // next.
        TestApp fresh;
        bool destroyed = false;
        auto* window = new Probe(nullptr, &destroyed);
        fresh.MainWindow = window;
        fresh.mayClose = c.appAgrees;
        window->mayClose = c.windowAgrees;
        int otherMessages = 0;
        window->OnMessage(WM_TIMER, [&](Message&) { ++otherMessages; });
        PostMessage(window->HWindow, WM_CLOSE, 0, 0);
        PostMessage(window->HWindow, WM_TIMER, 0, 0); // marks the end of the close request
        // A released window never hears the timer message, so `destroyed` ends that wait. A
        // refused one stays, and the timer message, posted second, shows that the close request
        // has been dealt with.
        PumpUntil([&] { return destroyed || otherMessages == 1; });
        EXPECT_EQ(destroyed, c.released);
        EXPECT_EQ(PumpMessages(0), !c.released); // quit follows the main window's release
        // After a refusal the window still belongs to the test; after a release a delete here
        // would be the second one.
        if (!destroyed) {
            delete window;
        }
    }
}

} // namespace
} // namespace kronvel
