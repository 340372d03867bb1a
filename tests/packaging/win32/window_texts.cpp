// window_texts TITLE: what a person reads in the shown windows whose title begins with TITLE:
// each one's title, then the texts of its shown controls, one a line, a text's own line breaks
// as spaces. Exit code 1 when no such window is shown.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Asked of the window itself: the system keeps no other process's edit field text.
std::wstring TextOf(HWND window) {
    constexpr UINT Patience = 5000;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, Patience, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, Patience, &copied))
        return {};
    text.resize(copied);
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n')
            c = L' ';
    }
    return text;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    if (IsWindowVisible(control)) {
        if (const std::wstring text = TextOf(control); !text.empty())
            std::printf("%ls\n", text.c_str());
    }
    return TRUE;
}

struct Search {
    std::wstring Title;
    bool Found = false;
};

BOOL CALLBACK PrintWindow(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    const std::wstring title = TextOf(window);
    if (IsWindowVisible(window) && title.compare(0, search.Title.size(), search.Title) == 0) {
        search.Found = true;
        std::printf("%ls\n", title.c_str());
        EnumChildWindows(window, PrintControl, 0);
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 1;
    Search search{argv[1]};
    EnumWindows(PrintWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found ? 0 : 1;
}
