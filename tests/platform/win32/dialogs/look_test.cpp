// The two real dialogs on the screen under Wine: their size in pixels, where every control sits,
// and where their decorations and pictures land, read back from the window. The pictures stay in
// the build directory for a look by eye.
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "resources/dialog_templates.h"
#include "resources/resources.h"
#include "tests/platform/contract/dialog_look_expectations.h"
#include "tests/platform/win32/dialog_user.h"
#include "tests/support/picture.h"
#include "tests/support/user_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kronvel {
namespace {

using test::DialogUser;
using test::Face;
using test::Rgb;

// The OK button's place in the Setup template, in dialog units.
constexpr int OkX = 120, OkY = 117;

// The dialog's client area as it shows, and where its controls are in it, in template order.
struct Shot : test::Picture {
    std::vector<RECT> Controls;
    POINT Origin{}; // of the client area on the screen
};

// What still waits to be painted is painted first, by the dialog's own thread.
Shot Take(::HWND dialog) {
    ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Shot shot;
    RECT client;
    ::GetClientRect(dialog, &client);
    shot.W = client.right;
    shot.H = client.bottom;
    ::ClientToScreen(dialog, &shot.Origin);
    const ::HDC screen = ::GetDC(dialog);
    const ::HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), shot.W, -shot.H, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP picture = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const ::HGDIOBJ old = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, shot.W, shot.H, screen, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (std::size_t i = 0; i < std::size_t(shot.W) * std::size_t(shot.H); ++i)
        shot.Pixels.push_back(
            {uint8_t(pixels[i] >> 16), uint8_t(pixels[i] >> 8), uint8_t(pixels[i])});
    ::SelectObject(memory, old);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(dialog, screen);
    for (::HWND c = ::GetWindow(dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        RECT place;
        ::GetWindowRect(c, &place);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        shot.Controls.push_back(place);
    }
    return shot;
}

// Shown is not yet drawn: the picture is taken again until it stays the same, for a while.
Shot Steady(::HWND window) {
    Shot shot = Take(window);
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Shot again = Take(window);
        const bool same = again.Pixels == shot.Pixels;
        shot = std::move(again);
        if (same)
            break;
    }
    return shot;
}

class DialogLook : public testing::Test {
  protected:
    static void SetUpTestSuite() { UseResources(KronvelResources()); }

    // Runs the dialog until its picture is taken, then closes it with Escape.
    static std::optional<Shot> Run(const char* resource, const char* caption,
                                   Window* parent = nullptr) {
        std::optional<Shot> shot;
        Dialog dialog(parent, resource);
        test::UserThread user([&] {
            test::Play(caption, [&](const DialogUser& user) {
                shot = Steady(test::NativeWindow(user));
                test::SaveBmp(*shot, std::string("Z:" KRONVEL_BINARY_DIR "/win32_dialog_") +
                                         resource + ".bmp");
                user.Press({test::Key::Escape});
            });
        });
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        return shot;
    }
};

// One dialog unit is two pixels each way, for the dialog and every control; a bitmap button
// takes its picture's size instead.
void ExpectPlaces(const Shot& shot, const DialogTemplate& dialog) {
    EXPECT_EQ(shot.W, 2 * dialog.W);
    EXPECT_EQ(shot.H, 2 * dialog.H);
    ASSERT_EQ(shot.Controls.size(), dialog.Controls.size());
    for (std::size_t i = 0; i < shot.Controls.size(); ++i) {
        const ControlTemplate& control = dialog.Controls[i];
        const RECT& place = shot.Controls[i];
        SCOPED_TRACE(testing::Message() << "control " << control.Id << " " << control.Text);
        EXPECT_EQ(place.left, 2 * control.X);
        EXPECT_EQ(place.top, 2 * control.Y);
        if (control.Class == "BorBtn" && (control.Style & BBS_BITMAP))
            continue;
        EXPECT_EQ(place.right - place.left, 2 * control.W);
        EXPECT_EQ(place.bottom - place.top, 2 * control.H);
    }
}

TEST_F(DialogLook, SetupReadsAsTwoGroupsOverTheButtonRow) {
    const auto shot = Run("SETUP", "Setup Kronvel");
    ASSERT_TRUE(shot);
    ExpectPlaces(*shot, SetupTemplate);
    test::ExpectSetupLook(*shot);
    // The wave path field's thin black border, and the Browse button raised in the face colour.
    EXPECT_EQ(shot->At(184, 156), (Rgb{0, 0, 0}));
    EXPECT_EQ(shot->At(185, 156), (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(shot->At(171, 155), Face);
    EXPECT_EQ(shot->At(160, 155), (Rgb{0xF5, 0xF5, 0xF5}));
    EXPECT_EQ(shot->At(183, 155), (Rgb{0, 0, 0}));
}

// At position 0, 0 the dialog's face is centred on its parent's, as the bar's dialogs are.
TEST_F(DialogLook, CentredOnTheParent) {
    Window parent(nullptr, "Parent");
    parent.Attr.Style = WS_POPUP;
    parent.Attr.X = 100;
    parent.Attr.Y = 200;
    parent.Attr.W = 370;
    parent.Attr.H = 23;
    ASSERT_TRUE(parent.Create());
    parent.Show();
    const auto shot = Run("SETUP", "Setup Kronvel", &parent);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Origin.x, 100 + (370 - 404) / 2);
    EXPECT_EQ(shot->Origin.y, 200 + (23 - 280) / 2);
}

TEST_F(DialogLook, AboutFramesTheTextsAboveBannerAndOk) {
    const auto shot = Run("ABOUT", "About Kronvel");
    ASSERT_TRUE(shot);
    ExpectPlaces(*shot, AboutTemplate);
    test::ExpectAboutLook(*shot);
}

// Wine gives every window the prefix's one DPI and never sends WM_DPICHANGED: the message that
// a move to a screen of 192 dots per inch brings is sent here as the system sends it. The dialog
// takes the new scale at once, its corner kept: four pixels to the unit, the pictures of our own
// controls in 2 x 2 blocks, and it works at the new places.
TEST_F(DialogLook, SetupTakesANewDpiAtOnce) {
    std::optional<Shot> single, twice;
    Dialog dialog(nullptr, "SETUP");
    test::UserThread user([&] {
        test::Play("Setup Kronvel", [&](const DialogUser& user) {
            const ::HWND window = test::NativeWindow(user);
            single = Steady(window);
            RECT offered{};
            ::GetWindowRect(window, &offered);
            ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192),
                           reinterpret_cast<LPARAM>(&offered));
            twice = Steady(window);
            test::SaveBmp(*twice, "Z:" KRONVEL_BINARY_DIR "/win32_dialog_SETUP_2x.bmp");
            user.Click(4 * OkX + 2 * 32, 4 * OkY + 2 * 20);
        });
    });
    EXPECT_EQ(dialog.Execute(), IDOK) << "OK clicked at its new place";
    ASSERT_TRUE(single && twice);
    EXPECT_EQ(twice->Origin.x, single->Origin.x);
    EXPECT_EQ(twice->Origin.y, single->Origin.y);
    EXPECT_EQ(twice->W, 4 * SetupTemplate.W);
    EXPECT_EQ(twice->H, 4 * SetupTemplate.H);
    ASSERT_EQ(twice->Controls.size(), SetupTemplate.Controls.size());
    int wrong = 0;
    for (std::size_t i = 0; i < twice->Controls.size(); ++i) {
        const ControlTemplate& control = SetupTemplate.Controls[i];
        const RECT& place = twice->Controls[i];
        const RECT& before = single->Controls[i];
        SCOPED_TRACE(testing::Message() << "control " << control.Id << " " << control.Text);
        EXPECT_EQ(place.left, 4 * control.X);
        EXPECT_EQ(place.top, 4 * control.Y);
        EXPECT_EQ(place.right - place.left, 2 * (before.right - before.left));
        EXPECT_EQ(place.bottom - place.top, 2 * (before.bottom - before.top));
        if (control.Class != "BorBtn" && control.Class != "BorCheck" && control.Class != "BorRadio")
            continue; // the system's controls draw their text at twice the height themselves
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                if (twice->At(x, y) != single->At(x / 2, y / 2) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace kronvel
