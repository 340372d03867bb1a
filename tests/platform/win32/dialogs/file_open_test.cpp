// What the system's File Open dialog under Wine does besides what every backend's does: its own
// listing and filter, and the short form of a long choice.
#include "platform/dialog.h"
#include "tests/platform/contract/dialog_file_open_fixture.h"
#include "tests/platform/win32/dialog_user.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kronvel::test {
namespace {

namespace fs = std::filesystem;

std::wstring TextOf(::HWND window) {
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return text;
}

std::wstring ClassOf(::HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

// Every window inside the dialog, depth first.
std::vector<::HWND> Inside(::HWND window) {
    std::vector<::HWND> found;
    for (::HWND c = ::GetWindow(window, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        found.push_back(c);
        const auto inner = Inside(c);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

// The dialog's own controls: the list of files and the filter under "Files of type".
constexpr int FileList = 1;
constexpr int FileTypes = 0x470;

::HWND Descendant(::HWND window, int id, const wchar_t* className) {
    for (::HWND c : Inside(window))
        if (::GetDlgCtrlID(c) == id && ClassOf(c) == className)
            return c;
    return nullptr;
}

std::vector<std::wstring> Listed(::HWND list) {
    std::vector<std::wstring> names;
    const int count = int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[MAX_PATH] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = MAX_PATH;
        ::SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
        names.push_back(text);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

TEST_F(FileOpenDialog, ListsTheCurrentDirectoryWithThePattern) {
    std::wstring types;
    std::vector<std::wstring> listed;
    EXPECT_EQ(Run([&](const DialogUser& user) {
                  const ::HWND window = test::NativeWindow(user);
                  types = TextOf(Descendant(window, FileTypes, L"ComboBox"));
                  listed = Listed(Descendant(window, FileList, L"SysListView32"));
                  user.Press({Key::Escape});
              }),
              IDCANCEL);
    EXPECT_EQ(types, L"*.wav");
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"Bird.WAV", L"Sub", L"chime.wav"}));
}

// A choice longer than the room asked for comes in its short form, file there or not, in lower
// case as a whole choice does.
TEST_F(FileOpenDialog, PathLongerThanTheRoomComesInItsShortForm) {
    const std::string folder = "a-folder-whose-name-is-far-too-long-for-a-chime-path";
    fs::create_directory(root / folder);
    std::ofstream(root / folder / "bell.wav") << "RIFF";
    for (const char* file : {"bell", "quail"}) {
        SCOPED_TRACE(file);
        fs::current_path(root);
        EXPECT_EQ(Run([&](const DialogUser& user) { test::Enter(user, folder + "\\" + file); }, 67),
                  IDOK);
        EXPECT_LE(Name().size(), 67u) << Name();
        EXPECT_EQ(Name(), Lower(Name()));
        EXPECT_TRUE(Name().ends_with(std::string("\\") + file + ".wav")) << Name();
        EXPECT_TRUE(fs::equivalent(fs::path(Name()).parent_path(), root / folder)) << Name();
        std::strcpy(name, "*.wav");
    }
}

} // namespace
} // namespace kronvel::test
