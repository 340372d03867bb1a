// The mouse and the keys as a user gives them, through the system's input queue: a drag step by
// step, and the keys of the "BorBtn" buttons made by code and by the dialog manager.
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/styles.h"
#include "platform/win32/desktop/window.h"
#include "platform/window.h"
#include "tests/platform/contract/bar_drags.h"
#include "tests/platform/contract/desktop_window_fixture.h"
#include "tests/platform/win32/desktop_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace kronvel::test {
namespace {

// Dragged as the bar is: moved by the pointer's distance from the press point. Each step waits
// for the one before as a user's hand does: the system hands the mouse to the window under it,
// or to the one that has captured it, when the input comes, not when it is read.
TEST_F(DesktopWindow, ADragMovesTheWindowWithThePointer) {
    const auto bar = ShowBar("Drag", 300, 900);
    ExpectEachDragMovesTheBar(
        *bar,
        [&](const Drag& to, const BarDrag& drag) {
            PressLeft(310, 905);
            ASSERT_TRUE(PumpUntil([&] { return drag.Dragging; }));
            MovePointer(to.ToX, to.ToY);
            ASSERT_TRUE(PumpUntil([&] { return bar->Attr.X != 300; }));
            ReleaseLeft(to.ToX, to.ToY);
        },
        [](int x, int y) { return ScreenAt(x + 4, y + 20) == DarkGrey; });
}

// A code-made button with text: the space bar and Enter click it once it has the keyboard; the
// default one wears a second black ring inside its outline.
TEST_F(DesktopWindow, AButtonWithTheKeyboardTakesTheSpaceBarAndEnter) {
    const auto bar = ShowBar("Keys", 100, 800);
    auto* plain = new Button(bar.get(), 700, "Go", 310, 1, 24, 21, false);
    auto* byDefault = new Button(bar.get(), 701, "Go", 340, 1, 24, 21, true);
    ASSERT_TRUE(plain->Create());
    ASSERT_TRUE(byDefault->Create());
    std::vector<uint16_t> commands;
    bar->OnCommand(700, [&](Message& m) { commands.push_back(m.WParam); });
    ASSERT_TRUE(PumpUntil([] { return ScreenAt(100 + 340 + 1, 800 + 1 + 1) == Black; }));
    EXPECT_EQ(ScreenAt(100 + 310 + 1, 800 + 1 + 1), White) << "a plain button's raised edge";

    SetFocus(NativeOf(plain->HWindow));
    TypeKey(VK_SPACE);
    ASSERT_TRUE(PumpUntil([&] { return commands.size() == 1; }));
    TypeKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return commands.size() == 2; }));
    EXPECT_EQ(commands, (std::vector<uint16_t>{700, 700}));
}

// An in-memory dialog template of "BorBtn" controls, as the dialog manager makes them.
class DialogTemplateWords {
  public:
    DialogTemplateWords(const wchar_t* caption, int controls) {
        Long(WS_POPUP | WS_CAPTION | DS_MODALFRAME);
        Long(0);
        words.push_back(uint16_t(controls));
        for (const int value : {10, 10, 150, 60}) {
            words.push_back(uint16_t(value));
        }
        words.push_back(0); // no menu
        words.push_back(0); // the dialog class
        Text(caption);
    }

    void Control(uint16_t id, const wchar_t* text, int x, int y, int w, int h, uint32_t style) {
        if (words.size() % 2) {
            words.push_back(0); // each item on a four-byte boundary
        }
        Long(WS_CHILD | WS_VISIBLE | style);
        Long(0);
        for (const int value : {x, y, w, h}) {
            words.push_back(uint16_t(value));
        }
        words.push_back(id);
        Text(L"BorBtn");
        Text(text);
        words.push_back(0); // no creation data
    }

    const DLGTEMPLATE* Template() const {
        return reinterpret_cast<const DLGTEMPLATE*>(words.data());
    }

  private:
    void Long(uint32_t value) {
        words.push_back(uint16_t(value & 0xFFFF));
        words.push_back(uint16_t(value >> 16));
    }
    void Text(const wchar_t* text) {
        words.insert(words.end(), text, text + std::wcslen(text) + 1);
    }
    std::vector<uint16_t> words;
};

struct DialogRun {
    int focus = 0; // the control given the keyboard before the key, 0 for the first one's
    uint16_t key = 0;
    SIZE pictureButton{};
};

INT_PTR CALLBACK RunDialogProcedure(::HWND dialog, UINT number, WPARAM wParam, LPARAM lParam) {
    auto* run = reinterpret_cast<DialogRun*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (number) {
    case WM_INITDIALOG: {
        run = reinterpret_cast<DialogRun*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        RECT place{};
        GetWindowRect(GetDlgItem(dialog, 610), &place);
        run->pictureButton = {place.right - place.left, place.bottom - place.top};
        PostMessageW(dialog, WM_APP, 0, 0); // the key once the dialog shows and has the keyboard
        return TRUE;
    }
    case WM_APP:
        if (run->focus) { // as the Tab key moves it
            SendMessageW(dialog, WM_NEXTDLGCTL, WPARAM(GetDlgItem(dialog, run->focus)), TRUE);
        }
        TypeKey(run->key);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// Enter goes to the default button, which moves to the push button that has the keyboard; the
// space bar clicks the button that has it.
TEST_F(DesktopWindow, TheDialogManagersButtonsAreBorButtons) {
    DialogTemplateWords words(L"Buttons", 3);
    words.Control(IDOK, L"Button", 10, 30, 40, 14, WS_TABSTOP | BS_DEFPUSHBUTTON);
    words.Control(IDCANCEL, L"Cancel", 60, 30, 40, 14, WS_TABSTOP | BS_PUSHBUTTON);
    words.Control(610, L"", 110, 30, 10, 10, BBS_BITMAP);
    const struct {
        int focus;
        uint16_t key;
        INT_PTR result;
    } cases[] = {
        {0, VK_RETURN, IDOK}, {IDCANCEL, VK_RETURN, IDCANCEL}, {IDCANCEL, VK_SPACE, IDCANCEL}};
    for (const auto c : cases) {
        DialogRun run{c.focus, c.key, {}};
        EXPECT_EQ(DialogBoxIndirectParamW(ModuleInstance(), words.Template(), nullptr,
                                          RunDialogProcedure, reinterpret_cast<LPARAM>(&run)),
                  c.result)
            << c.focus << ", key " << c.key;
        EXPECT_EQ(run.pictureButton.cx, 17);
        EXPECT_EQ(run.pictureButton.cy, 17);
    }
}

} // namespace
} // namespace kronvel::test
