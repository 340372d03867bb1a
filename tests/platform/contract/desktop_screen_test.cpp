// What every backend shows on the screen and hears from the mouse: the bar's pixels, drawing
// outside the paint cycle, mouse messages in client pixels, capture, and bitmap buttons.
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/styles.h"
#include "platform/window.h"
#include "tests/platform/contract/desktop_window_fixture.h"
#include "tests/platform/contract/mouse_reports.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kronvel::test {
namespace {

TEST_F(DesktopWindow, FrameAndLineGiveExactlyThePixelTable) {
    const auto bar = ShowBar("Pixel table", 100, 100);
    // Set by the comparison, which the test requires to have met text: a bar with its frame right
    // but its line missing must not pass.
    bool textSeen = false;
    EXPECT_EQ(PixelTableFault(ReadScreen(100, 100, 370, 23), textSeen), "");
    EXPECT_TRUE(textSeen);
}

TEST_F(DesktopWindow, AShorterLineLeavesNoRemains) {
    const auto bar = ShowBar("Shorter line", 100, 200);
    DrawLine(bar->HWindow, ShortLine);
    PumpMessages(0.1);
    // The reference: the short line on a bar that has never shown a longer one.
    const Picture alone = ReadScreen(100, 200, 370, 23);
    DrawLine(bar->HWindow, LongLine);
    DrawLine(bar->HWindow, ShortLine);
    PumpMessages(0.1);
    const Picture over = ReadScreen(100, 200, 370, 23);
    // Only the line's field is compared, 300 by 16 pixels; any pixel that differs from the
    // reference is a remnant of the long line.
    for (int y = 3; y <= 18; ++y) {
        for (int x = 5; x <= 304; ++x) {
            ASSERT_EQ(over.At(x, y), alone.At(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(DesktopWindow, DrawingOutsideThePaintShowsAtOnceAndSurvivesCovering) {
    const auto bar = ShowBar("Covered", 100, 300);
    const HDC dc = GetDC(bar->HWindow);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    // On the screen this covers about x 420 to 460 and y 305 to 315, so the pixel read below,
    // (440, 310), lies well inside it.
    Rectangle(dc, 320, 5, 360, 15);
    ReleaseDC(bar->HWindow, dc);
    // Deleted only after the device context that had it selected has been released.
    DeleteObject(red);
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(440, 310) == Red; }));

    auto cover = std::make_unique<Window>(nullptr, "Cover");
    cover->Attr.Style = WS_POPUP;
    // From (50, 280), 500 by 80 pixels: it hides the whole bar, which spans x 100 to 469 and y 300
    // to 322.
    cover->Attr.X = 50;
    cover->Attr.Y = 280;
    cover->Attr.W = 500;
    cover->Attr.H = 80;
    ASSERT_TRUE(cover->Create());
    cover->Show();
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(440, 310) == White; }));
    cover.reset();
    // The test draws nothing again, so the red must come back from what the backend kept of the
    // earlier drawing.
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(440, 310) == Red; }));
    EXPECT_EQ(ScreenAt(104, 320), DarkGrey);
}

TEST_F(DesktopWindow, MouseMessagesCarryClientCoordinatesAlsoWhileTheWindowMoves) {
    const auto bar = ShowBar("Mouse", 200, 400);
    std::vector<Heard> heard;
    Listen(*bar, heard);
    bar->OnMessage(WM_LBUTTONDOWN, [&](Message& m) {
        heard.push_back({WM_LBUTTONDOWN, m.LParamLo(), m.LParamHi()});
        // The press is recorded first, then the window moves, so what follows must be measured
        // from the new left edge, 170, and not from 200.
        MoveWindow(bar->HWindow, 170, 400, 370, 23, true); // 30 to the left under the pointer
    });
    PressLeft(210, 405);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONDOWN, 10, 5}); }));
    MovePointer(215, 406);
    // 215 - 170 = 45 and 406 - 400 = 6; a position reckoned from the old place would give 15.
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, 45, 6}); }));
    ReleaseLeft(215, 406);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONUP, 45, 6}); }));
}

TEST_F(DesktopWindow, OnlyACapturedWindowHearsTheMouseOutsideIt) {
    const auto bar = ShowBar("Capture", 200, 500);
    std::vector<Heard> heard;
    Listen(*bar, heard);

    PressLeft(210, 505);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONDOWN, 10, 5}); }));
    // Released outside the bar without capture: the bar must not hear of it.
    ReleaseLeft(150, 450);
    // Back inside, as a marker: once this move is heard, anything the bar was wrongly sent from
    // outside should be in the list already.
    MovePointer(211, 505);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, 11, 5}); }));
    for (const Heard& h : heard) {
        EXPECT_TRUE(h.X >= 0 && h.Y >= 0) << h;
        EXPECT_NE(h.Number, WM_LBUTTONUP) << h;
    }

    heard.clear();
    SetCapture(bar->HWindow);
    EXPECT_EQ(GetCapture(), bar->HWindow);
    MovePointer(150, 450);
    // 150 - 200 and 450 - 500: under capture, positions left of and above the window come as
    // negative numbers.
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, -50, -50}); }));
    PressLeft(150, 450);
    ReleaseLeft(150, 450);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONUP, -50, -50}); }));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(DesktopWindow, ACaptureTakenBeforeTheWindowIsShownHoldsOnceItIs) {
    TestBar bar("Captured early", 600, 500);
    ASSERT_TRUE(bar.Create());
    std::vector<Heard> heard;
    Listen(bar, heard);
    // The window is created but not yet shown; the backend has to remember the capture and make it
    // work once the window appears.
    SetCapture(bar.HWindow);
    bar.Show();
    // Waits for a pixel of the bar's frame, at (4, 20) within it, so the pointer moves only when
    // the bar is really on the screen.
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(604, 520) == DarkGrey; }));
    MovePointer(550, 450);
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, -50, -50}); }));
    ReleaseCapture();
}

TEST_F(DesktopWindow, BitmapButtonsTakeTheirPicturesSizeAndSendTheirCommand) {
    const auto bar = ShowBar("Buttons", 100, 600);
    std::vector<Heard> barHeard;
    Listen(*bar, barHeard);
    auto* withPressed = new Button(bar.get(), 610, "", 309, 2, 10, 10, false);
    auto* normalOnly = new Button(bar.get(), 620, "", 329, 2, 10, 10, false);
    // Asked for as 10 by 10, the button already has its picture's 17 by 17 before it is created.
    EXPECT_EQ(withPressed->Attr.W, 17);
    EXPECT_EQ(withPressed->Attr.H, 17);
    ASSERT_TRUE(withPressed->Create());
    ASSERT_TRUE(normalOnly->Create());
    std::vector<uint16_t> commands;
    bar->OnCommand(610, [&](Message& m) { commands.push_back(m.WParam); });
    bar->OnCommand(620, [&](Message& m) { commands.push_back(m.WParam); });
    auto colourAt = [](int x, int y) { return ScreenAt(100 + x, 600 + y); };
    // The last pixel of each picture: 309 + 17 - 1 = 325 and 329 + 17 - 1 = 345 across, 2 + 17 - 1
    // = 18 down. One further, at 326, the bar shows again.
    ASSERT_TRUE(PumpUntil([&] { return colourAt(325, 18) == Red && colourAt(345, 18) == Green; }));
    EXPECT_EQ(colourAt(326, 18), LightGrey) << "the picture's size, not the one asked for";

    PressLeft(417, 610);
    // (417, 610) is (317, 10) in the bar, inside the first button, whose pressed picture is blue;
    // the release brings the red one back.
    ASSERT_TRUE(PumpUntil([&] { return colourAt(317, 10) == Blue; }));
    ReleaseLeft(417, 610);
    ASSERT_TRUE(PumpUntil([&] { return commands == std::vector<uint16_t>{610}; }));
    ASSERT_TRUE(PumpUntil([&] { return colourAt(317, 10) == Red; }));

    PressLeft(437, 610);
    // Nothing should change here, so there is no colour to wait for; a fixed while gives a wrong
    // change time to appear.
    PumpMessages(0.2);
    EXPECT_EQ(colourAt(337, 10), Green) << "the normal picture in every state";
    ReleaseLeft(437, 610);
    ASSERT_TRUE(PumpUntil([&] { return commands == std::vector<uint16_t>{610, 620}; }));
    EXPECT_TRUE(barHeard.empty()) << "a press on a button is the button's";
}

// As the bar's Close button does: the command releases the window, and the button with it, from
// inside the button's own click.
TEST_F(DesktopWindow, AButtonsCommandMayReleaseTheWindowOfTheButton) {
    // Outlives the bar, which sets it on its way out; the raw `bar` must not be used once the
    // command has run.
    bool destroyed = false;
    TestBar* bar = ShowMainBar("Closing", 100, 900, destroyed);
    auto* close = new Button(bar, 630, "", 349, 2, 10, 10, false); // no pictures: 10 x 10
    ASSERT_TRUE(close->Create());
    bar->OnCommand(630, [&](Message&) { DestroyWindowObject(bar); });
    // The button's top left corner in black shows that it has been drawn before the pointer goes
    // for it.
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(100 + 349, 900 + 2) == Black; }));

    // Over the button first, as a hand comes: under FLTK a press that comes with the pointer's
    // first entry into the window was seen to be lost.
    MovePointer(100 + 353, 900 + 6);
    PumpMessages(0.2);
    PressLeft(100 + 353, 900 + 6);
    PumpMessages(0.2);
    ReleaseLeft(100 + 353, 900 + 6);
    // The release of the mouse sends the command, whose handler asks for the bar's end while the
    // button is still handling its click; the test needs the bar gone and the program still
    // running afterwards.
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_FALSE(PumpMessages(0)) << "the quit message follows";
}

} // namespace
} // namespace kronvel::test
