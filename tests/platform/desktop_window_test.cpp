// Windows, drawing, mouse, buttons, the close request and message boxes on a real X server.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tests/platform/desktop_x11.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kronvel {
namespace {

using test::Pixels;
using test::PumpUntil;
using test::Rgb;
using test::Xdotool;

// The drawing code asks for these colours by RGB and the tests compare what the screen gives back
// for exact equality, so both sides must hold the same numbers.
constexpr Rgb Black{0, 0, 0}, DarkGrey{100, 100, 100}, White{255, 255, 255},
    LightGrey{192, 192, 192}, Red{255, 0, 0}, Blue{0, 0, 255}, Green{0, 255, 0};

// This line has to be the longer of the two: one test draws it between two drawings of the short
// line and looks for remains.
const char* const LongLine = "Wednesday, September 30 - 12:05 AM 24102345 23890123";
const char* const ShortLine = "Friday, May 3 - 10:15 AM 15234 1020";

// A solid picture in XPM form.
struct SolidXpm {
    // The first string is the XPM header (width, height, colours, characters per pixel), the
    // second gives 'x' its colour, and h rows of w letters follow. A red 17 by 17 face is "17 17 1
    // 1", "x c #FF0000" and 17 rows, 19 strings in all.
    SolidXpm(int w, int h, const char* colour)
        : lines{std::to_string(w) + " " + std::to_string(h) + " 1 1",
                std::string("x c ") + colour} {
        lines.resize(2 + h, std::string(std::size_t(w), 'x'));
        // Pointers are taken only once lines has its final size, since growing the vector could
        // move the strings and their characters.
        for (const auto& line : lines) {
            pointers.push_back(line.c_str());
        }
    }
    std::vector<std::string> lines;
    // These point into the strings of lines, so they hold only while this object lives unchanged;
    // a copy would still point into the original.
    std::vector<const char*> pointers;
};

// The faces must stand before the table below: objects in one file are initialised in order, and
// the table reads their pointers.
const SolidXpm redFace(17, 17, "#FF0000"), blueFace(17, 17, "#0000FF"),
    greenFace(17, 17, "#00FF00"), iconFace(16, 16, "#808080");
// Button 610 shows 1610 at rest and 3610 while pressed, as the button test checks; 620 has only
// 1620, which lets that test see what a button does without a pressed picture.
const BitmapResource bitmaps[] = {{1610, redFace.pointers.data()},
                                  {3610, blueFace.pointers.data()},
                                  {1620, greenFace.pointers.data()},
                                  {1800, iconFace.pointers.data()}};

// The frame and the line as the bar draws them, each through a drawing context of its own.
void DrawFrame(HWND window) {
    const HDC dc = GetDC(window);
    // With a hollow brush the rectangle draws only its outline and leaves the background inside it
    // alone.
    const HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
    const HPEN dark = CreatePen(PS_SOLID, 1, RGB(100, 100, 100));
    const HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    const HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(dc, hollow);
    SelectObject(dc, black);
    // The right and bottom edges are exclusive, so the outline lies on columns 0 and 369 and on
    // rows 0 and 22.
    Rectangle(dc, 0, 0, 370, 23);
    SelectObject(dc, dark);
    // LineTo leaves out its end point and the next line starts there. The dark lines thus cover
    // (4, 20) up to (4, 3), then (4, 2) to (305, 2), and the white ones start at (306, 2).
    MoveTo(dc, 4, 20);
    LineTo(dc, 4, 2);
    LineTo(dc, 306, 2);
    SelectObject(dc, white);
    LineTo(dc, 306, 20);
    LineTo(dc, 4, 20);
    // The context still has a pen selected, so it is released before the pens are deleted.
    ReleaseDC(window, dc);
    DeleteObject(dark);
    DeleteObject(white);
    DeleteObject(black);
}

// Wipes the room of the line first and writes the text after, so whatever an earlier call left
// there is gone, however long it was. The wiped room is x 5 to 304 and y 3 to 18.
void DrawLine(HWND window, const char* text) {
    const HDC dc = GetDC(window);
    const HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    // Rectangle draws its border with the pen, so the pen has the ground colour too; otherwise a
    // visible edge would run round the text.
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    Rectangle(dc, 5, 3, 305, 19);
    SetBkColor(dc, RGB(192, 192, 192));
    TextOut(dc, 8, 3, text, int(std::strlen(text)));
    ReleaseDC(window, dc);
    DeleteObject(brush);
    DeleteObject(pen);
}

// A borderless popup of the bar's size that draws the frame and the line itself. Tests steer it
// through its public fields and put their message handlers on it from outside.
class TestBar : public Window {
  public:
    TestBar(const char* title, int x, int y) : Window(nullptr, title) {
        Attr.Style = WS_POPUP;
        // The place is narrowed to 16 bits, so a test has to stay within -32768 to 32767.
        Attr.X = int16_t(x);
        Attr.Y = int16_t(y);
        Attr.W = 370;
        Attr.H = 23;
    }
    // Tells a test that the window was deleted, which it could not ask the deleted object itself.
    ~TestBar() override {
        if (destroyed) {
            *destroyed = true;
        }
    }
    // The close request test switches this to see a refusal first and then a close.
    bool CanClose() override { return mayClose; }

    std::string line = LongLine;
    bool mayClose = true;
    // Points to a variable of the test, which must outlive the bar; null means nobody wants to
    // know.
    bool* destroyed = nullptr;

  protected:
    std::string_view ClassName() const override { return "TestBar"; }
    void DescribeClass(WindowClass& windowClass) override {
        Window::DescribeClass(windowClass);
        // This is the light grey that the pixel table expects between the frame and the text.
        windowClass.Background = CreateSolidBrush(RGB(192, 192, 192));
    }
    // The context passed in is left unused: the helpers get their own, so a repaint takes the same
    // path as a test that calls DrawLine directly.
    void Paint(HDC) override {
        DrawFrame(HWindow);
        DrawLine(HWindow, line.c_str());
    }
};

class TestApp : public Application {
  public:
    TestApp() : Application("Kronvel") {}

  protected:
    // Makes no main window, because the tests build their own windows and only the close request
    // test sets MainWindow.
    void InitMainWindow() override {}
};

class DesktopWindow : public testing::Test {
  protected:
    void SetUp() override { UseResources({{}, bitmaps, 1800}); }

    // Shows a bar at (x, y) and waits until the screen shows its frame.
    std::unique_ptr<TestBar> ShowBar(const char* title, int x, int y) {
        // The bar belongs to the caller, and its window goes away with the returned pointer.
        auto bar = std::make_unique<TestBar>(title, x, y);
        EXPECT_TRUE(bar->Create());
        bar->Show();
        EXPECT_TRUE(
            PumpUntil([&] { return screen.Read(x + 4, y + 20, 1, 1).At(0, 0) == DarkGrey; }));
        return bar;
    }

    // Takes the bar's place on the screen; in the result, (0, 0) is the bar's own top left pixel.
    Pixels ReadBar(int x, int y) { return screen.Read(x, y, 370, 23); }

    TestApp app; // a fresh application: no quit message from an earlier test
    test::XScreen screen;
};

TEST_F(DesktopWindow, FrameAndLineGiveExactlyThePixelTable) {
    const auto bar = ShowBar("Pixel table", 100, 100);
    const Pixels p = ReadBar(100, 100);
    // Without this flag a bar that drew no text at all would pass, as ground colour is accepted
    // everywhere inside the frame.
    bool textSeen = false;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 370; ++x) {
            const Rgb pixel = p.At(x, y);
            SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            // The corners show which line owns them: (4, 20) stays dark because the last white
            // line stops at x 5, while (306, 2) is white because the dark line stopped at 305.
            if (y == 0 || y == 22 || x == 0 || x == 369) {
                ASSERT_EQ(pixel, Black);
            } else if ((x == 4 && y >= 3 && y <= 20) || (y == 2 && x >= 4 && x <= 305)) {
                ASSERT_EQ(pixel, DarkGrey);
            } else if ((x == 306 && y >= 2 && y <= 19) || (y == 20 && x >= 5 && x <= 306)) {
                ASSERT_EQ(pixel, White);
            } else if (pixel != LightGrey) {
                // The text, and only inside its room: from x 8 to 304 and rows 3 to 19.
                ASSERT_TRUE(x >= 8 && x <= 304 && y >= 3 && y <= 19);
                textSeen = true;
            }
        }
    }
    EXPECT_TRUE(textSeen);
}

TEST_F(DesktopWindow, AShorterLineLeavesNoRemains) {
    const auto bar = ShowBar("Shorter line", 100, 200);
    DrawLine(bar->HWindow, ShortLine);
    // The short line is read here and again after the long one was drawn in between; any
    // difference in the wiped room would be a remnant of the long line.
    const Pixels alone = ReadBar(100, 200);
    DrawLine(bar->HWindow, LongLine);
    DrawLine(bar->HWindow, ShortLine);
    const Pixels over = ReadBar(100, 200);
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
    // Paint never draws this block, so if it is there after the window was covered, its pixels
    // were kept rather than painted again. It fills x 320 to 359 and y 5 to 14 of the bar, and
    // screen point (440, 310) is (340, 10) in it.
    Rectangle(dc, 320, 5, 360, 15);
    ReleaseDC(bar->HWindow, dc);
    DeleteObject(red);
    ASSERT_TRUE(PumpUntil([&] { return screen.Read(440, 310, 1, 1).At(0, 0) == Red; }));

    auto cover = std::make_unique<Window>(nullptr, "Cover");
    // The cover spans x 50 to 549 and y 280 to 359, which hides the whole bar at x 100 to 469 and
    // y 300 to 322.
    cover->Attr.Style = WS_POPUP;
    cover->Attr.X = 50;
    cover->Attr.Y = 280;
    cover->Attr.W = 500;
    cover->Attr.H = 80;
    ASSERT_TRUE(cover->Create());
    cover->Show();
    // White is the cover's own background at that point, so the block is known to be hidden before
    // the cover goes.
    ASSERT_TRUE(PumpUntil([&] { return screen.Read(440, 310, 1, 1).At(0, 0) == White; }));
    cover.reset();
    ASSERT_TRUE(PumpUntil([&] { return screen.Read(440, 310, 1, 1).At(0, 0) == Red; }));
    EXPECT_EQ(screen.Read(104, 320, 1, 1).At(0, 0), DarkGrey);
}

TEST_F(DesktopWindow, APopupSitsExactlyWhereItIsPutAlsoOffTheScreen) {
    TestBar bar("Kronvel v1.15", -100, 5000);
    ASSERT_TRUE(bar.Create());
    bar.Show();
    test::XWindowId window = 0;
    ASSERT_TRUE(PumpUntil([&] { return (window = screen.FindByTitle("Kronvel v1.15")) != 0; }));
    // Asks the server again and again, since a move shows there only some time after the call
    // returns.
    auto at = [&](int x, int y) {
        return PumpUntil([&] {
            int X, Y, W, H;
            return screen.Geometry(window, X, Y, W, H) && X == x && Y == y && W == 370 && H == 23;
        });
    };
    EXPECT_TRUE(at(-100, 5000));
    const struct { int x, y; } places[] = {{-37, -5}, {1270, 1020}, {4, 4}, {-30000, 30000}};
    for (const auto place : places) {
        ASSERT_TRUE(MoveWindow(bar.HWindow, place.x, place.y, 370, 23, true));
        EXPECT_TRUE(at(place.x, place.y)) << place.x << ", " << place.y;
        // Attr has to follow the move as well: code that drags a window adds the pointer's
        // distance to Attr.X and Attr.Y.
        EXPECT_EQ(bar.Attr.X, place.x);
        EXPECT_EQ(bar.Attr.Y, place.y);
    }
    // The property is two strings, each with its closing null, 8 bytes apiece. The length 16 is
    // given because the constructor would otherwise stop at the first null.
    EXPECT_EQ(screen.Property(window, "WM_CLASS"), std::string("Kronvel\0Kronvel\0", 16));
    // The icon: width, height, then one word per pixel.
    EXPECT_EQ(screen.Property(window, "_NET_WM_ICON").size(), (2 + 16 * 16) * sizeof(long));
}

// One mouse message as a handler got it, with the coordinates counted from the window's top left
// corner, so they turn negative left of it or above it.
struct Heard {
    uint16_t Number;
    int X, Y;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    // Hex stays set on a stream, so it is switched back before the coordinates.
    return out << std::hex << h.Number << std::dec << " (" << h.X << ", " << h.Y << ")";
}

// The handlers keep a reference to heard, so no message may reach the window once the vector is
// gone. The number is copied, as the loop variable ends with each turn.
void Listen(Window& window, std::vector<Heard>& heard) {
    for (const uint16_t number : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}) {
        window.OnMessage(number, [&heard, number](Message& m) {
            heard.push_back({number, m.LParamLo(), m.LParamHi()});
        });
    }
}

// FLTK follows a release with a move report at the same place, so a test asks whether a report
// came rather than whether it came last.
bool WasHeard(const std::vector<Heard>& heard, const Heard& expected) {
    // An equal report from any earlier time counts too, so a test clears heard before it waits for
    // the same one again.
    return std::find(heard.begin(), heard.end(), expected) != heard.end();
}

TEST_F(DesktopWindow, MouseMessagesCarryClientCoordinatesAlsoWhileTheWindowMoves) {
    const auto bar = ShowBar("Mouse", 200, 400);
    std::vector<Heard> heard;
    Listen(*bar, heard);
    bar->OnMessage(WM_LBUTTONDOWN, [&](Message& m) {
        heard.push_back({WM_LBUTTONDOWN, m.LParamLo(), m.LParamHi()});
        MoveWindow(bar->HWindow, 170, 400, 370, 23, true); // 30 to the left under the pointer
    });
    Xdotool("mousemove 210 405 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONDOWN, 10, 5}); }));
    Xdotool("mousemove 215 406");
    // The press moved the window to x 170, so the pointer at (215, 406) is now at 215 - 170 = 45
    // and 406 - 400 = 6. Counting from the old place would give 15.
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, 45, 6}); }));
    Xdotool("mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONUP, 45, 6}); }));
}

TEST_F(DesktopWindow, AReleaseRightBehindTheLastMotionStillMovesTheWindowFirst) {
    const auto bar = ShowBar("Flick", 300, 900);
    const test::XWindowId window = screen.FindByTitle("Flick");
    std::vector<Heard> heard;
    Listen(*bar, heard);
    // Dragged as the bar is: moved by the pointer's distance from the press point.
    bool capture = false;
    int startX = 0, startY = 0;
    bar->OnMessage(WM_LBUTTONDOWN, [&](Message& m) {
        heard.push_back({WM_LBUTTONDOWN, m.LParamLo(), m.LParamHi()});
        startX = m.LParamLo();
        startY = m.LParamHi();
        if (capture) {
            SetCapture(bar->HWindow);
        }
    });
    bar->OnMessage(WM_MOUSEMOVE, [&](Message& m) {
        heard.push_back({WM_MOUSEMOVE, m.LParamLo(), m.LParamHi()});
        // Moves the bar so that the press point comes back under the pointer. A motion to (360,
        // 908) arrives as (60, 8); less the press at (10, 5) that is 50 and 3, so the bar goes to
        // (350, 903).
        MoveWindow(bar->HWindow, bar->Attr.X + m.LParamLo() - startX,
                   bar->Attr.Y + m.LParamHi() - startY, 370, 23, true);
    });
    bar->OnMessage(WM_LBUTTONUP, [&](Message& m) {
        heard.push_back({WM_LBUTTONUP, m.LParamLo(), m.LParamHi()});
        ReleaseCapture();
    });
    auto at = [&](int x, int y) {
        return PumpUntil([&] {
            int X, Y, W, H;
            return screen.Geometry(window, X, Y, W, H) && X == x && Y == y;
        });
    };
    // A flick that stays over the window, and one that leaves it under capture.
    const struct {
        bool capture;
        int toX, toY;
    } flicks[] = {{false, 360, 908}, {true, 410, 955}};
    for (const auto flick : flicks) {
        SCOPED_TRACE(flick.capture ? "captured" : "not captured");
        // The flick before left the bar elsewhere, so it is put back and the server has to confirm
        // it before the pointer starts.
        MoveWindow(bar->HWindow, 300, 900, 370, 23, true);
        ASSERT_TRUE(at(300, 900));
        // Both flicks end in a release at (10, 5), so the first one's report must not satisfy the
        // second wait.
        heard.clear();
        capture = flick.capture;
        // One command plays press, motion and release with no pause. The release reads (10, 5)
        // only if the motion moved the window first; at (360, 908) over an unmoved window it would
        // read (60, 8).
        Xdotool("mousemove 310 905 mousedown 1 mousemove " + std::to_string(flick.toX) + " " +
                std::to_string(flick.toY) + " mouseup 1");
        ASSERT_TRUE(PumpUntil([&] {
            return WasHeard(heard, {WM_LBUTTONUP, 10, 5});
        })) << testing::PrintToString(heard);
        EXPECT_EQ(bar->Attr.X, flick.toX - 10);
        EXPECT_EQ(bar->Attr.Y, flick.toY - 5);
        // Attr is right as soon as the handler ran, but the server's geometry follows later and
        // needs a wait.
        EXPECT_TRUE(PumpUntil([&] {
            int x, y, w, h;
            return screen.Geometry(window, x, y, w, h) && x == flick.toX - 10 && y == flick.toY - 5;
        }));
    }
}

// A dragged window moves under the pointer, and the server reports the pointer entering it right
// behind the last motion, both read at once.
TEST_F(DesktopWindow, AMotionThatTheWindowComingUnderThePointerFollowsIsStillHeard) {
    const auto bar = ShowBar("Crossing", 300, 700);
    const test::XWindowId window = screen.FindByTitle("Crossing");
    std::vector<Heard> heard;
    Listen(*bar, heard);
    Xdotool("mousemove 310 705 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONDOWN, 10, 5}); }));
    // The pointer is about to leave the window, and without the capture the motion outside would
    // not be heard.
    SetCapture(bar->HWindow);
    heard.clear();
    // Out of the window, and the window put back under the pointer, before it reads either.
    Xdotool("mousemove 250 690 windowmove " + std::to_string(window) + " 200 680");
    EXPECT_TRUE(PumpUntil([&] {
        return std::any_of(heard.begin(), heard.end(),
                           [](const Heard& h) { return h.Number == WM_MOUSEMOVE; });
    }));
    Xdotool("mouseup 1");
    ReleaseCapture();
}

TEST_F(DesktopWindow, OnlyACapturedWindowHearsTheMouseOutsideIt) {
    const auto bar = ShowBar("Capture", 200, 500);
    std::vector<Heard> heard;
    Listen(*bar, heard);

    Xdotool("mousemove 210 505 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONDOWN, 10, 5}); }));
    // The move back to (11, 5) marks the end: once it is heard, the motion and the release at
    // (150, 450) have gone by, and the loop can check that neither was reported.
    Xdotool("mousemove 150 450 mouseup 1 mousemove 211 505");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, 11, 5}); }));
    for (const Heard& h : heard) {
        EXPECT_TRUE(h.X >= 0 && h.Y >= 0) << h;
        EXPECT_NE(h.Number, WM_LBUTTONUP) << h;
    }

    heard.clear();
    // No button is down any more, so from here on only the capture can bring reports from outside.
    SetCapture(bar->HWindow);
    Xdotool("mousemove 150 450");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, -50, -50}); }));
    Xdotool("click 1");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_LBUTTONUP, -50, -50}); }));
    ReleaseCapture();
}

TEST_F(DesktopWindow, ACaptureTakenBeforeTheWindowIsShownHoldsOnceItIs) {
    TestBar bar("Captured early", 600, 500);
    ASSERT_TRUE(bar.Create());
    std::vector<Heard> heard;
    Listen(bar, heard);
    // X refuses a pointer grab for a window that is not viewable, so a capture asked for this
    // early has to take effect after Show.
    SetCapture(bar.HWindow);
    bar.Show();
    ASSERT_TRUE(PumpUntil([&] { return screen.Read(604, 520, 1, 1).At(0, 0) == DarkGrey; }));
    Xdotool("mousemove 550 450");
    ASSERT_TRUE(PumpUntil([&] { return WasHeard(heard, {WM_MOUSEMOVE, -50, -50}); }));
    ReleaseCapture();
}

TEST_F(DesktopWindow, BitmapButtonsTakeTheirPicturesSizeAndSendTheirCommand) {
    const auto bar = ShowBar("Buttons", 100, 600);
    std::vector<Heard> barHeard;
    Listen(*bar, barHeard);
    auto* withPressed = new Button(bar.get(), 610, "", 309, 2, 10, 10, false);
    auto* normalOnly = new Button(bar.get(), 620, "", 329, 2, 10, 10, false);
    // The size comes from the picture already in the constructor, before Create, and replaces the
    // 10 by 10 asked for.
    EXPECT_EQ(withPressed->Attr.W, 17);
    EXPECT_EQ(withPressed->Attr.H, 17);
    ASSERT_TRUE(withPressed->Create());
    ASSERT_TRUE(normalOnly->Create());
    std::vector<uint16_t> commands;
    bar->OnCommand(610, [&](Message& m) { commands.push_back(m.WParam); });
    bar->OnCommand(620, [&](Message& m) { commands.push_back(m.WParam); });
    auto colourAt = [&](int x, int y) { return screen.Read(100 + x, 600 + y, 1, 1).At(0, 0); };
    // These are the last pixels of the two pictures: 309 + 17 - 1 = 325 and 329 + 17 - 1 = 345
    // across, 2 + 17 - 1 = 18 down.
    ASSERT_TRUE(PumpUntil([&] { return colourAt(325, 18) == Red && colourAt(345, 18) == Green; }));
    EXPECT_EQ(colourAt(326, 18), LightGrey) << "the picture's size, not the one asked for";

    Xdotool("mousemove 417 610 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return colourAt(317, 10) == Blue; }));
    Xdotool("mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return commands == std::vector<uint16_t>{610}; }));
    ASSERT_TRUE(PumpUntil([&] { return colourAt(317, 10) == Red; }));

    Xdotool("mousemove 437 610 mousedown 1");
    // Nothing should change on the screen, so there is nothing to wait for; the fixed time gives a
    // wrong picture the chance to appear.
    PumpMessages(0.2);
    EXPECT_EQ(colourAt(337, 10), Green) << "the normal picture in every state";
    Xdotool("mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return commands == std::vector<uint16_t>{610, 620}; }));
    EXPECT_TRUE(barHeard.empty()) << "a press on a button is the button's";
}

TEST_F(DesktopWindow, TheWindowManagersCloseRequestReleasesTheMainWindow) {
    bool destroyed = false;
    // Held by a plain pointer because the accepted close request deletes the bar; a second owner
    // would delete it again.
    auto* bar = new TestBar("Close me", 100, 700);
    bar->destroyed = &destroyed;
    app.MainWindow = bar;
    ASSERT_TRUE(bar->Create());
    bar->Show();
    test::XWindowId window = 0;
    ASSERT_TRUE(PumpUntil([&] { return (window = screen.FindByTitle("Close me")) != 0; }));

    bar->mayClose = false;
    int ticks = 0;
    bar->OnMessage(WM_TIMER, [&](Message&) { ++ticks; });
    screen.SendCloseRequest(window);
    // The posted timer message shows that the window still gets its messages after it refused to
    // close.
    ASSERT_TRUE(PumpUntil([&] { return PostMessage(bar->HWindow, WM_TIMER, 0, 0) && ticks > 0; }));
    EXPECT_FALSE(destroyed);

    bar->mayClose = true;
    screen.SendCloseRequest(window);
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));
    EXPECT_EQ(app.MainWindow, nullptr);
    // PumpMessages returns false once it has met the quit message.
    EXPECT_FALSE(PumpMessages(0)) << "the quit message follows";
}

// Answers the box with the keys once the window's timer has ticked a few times in the box's loop.
std::thread AnswerBox(const char* caption, const char* keys, std::atomic<int>& ticks) {
    // The thread reads ticks by reference and the strings by pointer, so all of them must live
    // until the caller has joined it.
    return std::thread([caption, keys, &ticks] {
        // Gives up after 1000 waits of 10 ms, about ten seconds, and answers anyway, so a box
        // whose loop does not tick fails the test instead of hanging it.
        for (int i = 0; i < 1000 && ticks < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The keys go as a user's do, to the window with the focus: the box may be gone before
        // a key's release, which a key sent to the box itself would then fail on.
        Xdotool(std::string("search --sync --onlyvisible --name '^") + caption +
                "$' windowfocus --sync");
        Xdotool(std::string("key ") + keys);
    });
}

TEST_F(DesktopWindow, MessageBoxesAnswerAndTheLoopKeepsTicking) {
    const auto bar = ShowBar("Ticking", 100, 800);
    // Atomic because the answering thread reads it while the handler counts.
    std::atomic<int> ticks = 0;
    bar->OnMessage(WM_TIMER, [&](Message&) { ++ticks; });
    ASSERT_NE(SetTimer(bar->HWindow, 1, 20), 0);

    // The box gets no caption below and is looked for as "Error". The search is anchored at both
    // ends, so "Application Error" would not match.
    std::thread answer = AnswerBox("Error", "Return", ticks);
    EXPECT_EQ(MessageBox(0, "Runtime error 5 at 0000:0000.", nullptr, MB_OK | MB_ICONSTOP), 1);
    answer.join();
    EXPECT_GE(ticks, 3);

    // Reset before the new thread starts, so that it waits for ticks from this box and not the
    // last one.
    ticks = 0;
    answer = AnswerBox("Application Error", "n", ticks);
    EXPECT_EQ(
        MessageBox(0, "Error code = 2. Continue?", "Application Error", MB_YESNO | MB_ICONSTOP),
        IDNO);
    answer.join();

    ticks = 0;
    answer = AnswerBox("Application Error", "Return", ticks);
    EXPECT_EQ(
        MessageBox(0, "Error code = 2. Continue?", "Application Error", MB_YESNO | MB_ICONSTOP),
        IDYES);
    answer.join();
}

// Behind the stop box nothing runs: no timer ticks and no posted message arrives; OK ends the
// program with the number.
TEST_F(DesktopWindow, RuntimeErrorStopRunsNothingBehindItsBox) {
    // In this style the child process starts the test binary afresh instead of going on from a
    // fork, so it opens its own connection to the X server.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto bar = ShowBar("Behind the box", 100, 600);
            std::atomic<int> ticks = 0;
            bar->OnMessage(WM_TIMER, [&](Message&) {
                // The test compares the child's error output with a pattern, so each event leaves
                // a line there.
                std::fputs("tick\n", stderr);
                ++ticks;
            });
            bar->OnMessage(MM_MCINOTIFY, [](Message&) { std::fputs("notified\n", stderr); });
            ASSERT_NE(SetTimer(bar->HWindow, 1, 20), 0);
            ASSERT_TRUE(PumpUntil([&] { return ticks > 0; }));
            std::thread user([handle = bar->HWindow] {
                Xdotool("search --sync --onlyvisible --name '^Error$' windowfocus --sync");
                // The pattern at the end has no place for "notified", so the test fails if this
                // message is ever delivered.
                PostMessage(handle, MM_MCINOTIFY, 0, 0);
                // Fifteen periods of the 20 ms timer, enough for a tick behind the box to show up.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                Xdotool("key Return");
            });
            user.detach();
            StopWithRuntimeError(5, 0x0001, 0x0040);
        },
        testing::ExitedWithCode(5), "^(tick\n)+Runtime error 5 at 0001:0040\\.\n$");
}

} // namespace
} // namespace kronvel
