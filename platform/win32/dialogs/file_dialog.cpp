// "File Open" through the common dialog.
#include "platform/file_dialog.h"

#include "core/text_cut.h"
#include "platform/dialog.h"
#include "platform/errand.h"
#include "platform/win32/desktop/window.h"
#include "platform/win32/system/text.h"

#include <shlwapi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

namespace kronvel {
namespace {

constexpr std::size_t MaxPath = 79;
// Room for any path the dialog may give; only its start is kept.
constexpr std::size_t ChosenRoom = 32768;

// The extension of a file pattern such as "*.wav" without its dot, or nothing when it has wild
// cards there.
std::wstring DefaultExtension(const std::wstring& pattern) {
    const std::size_t dot = pattern.rfind(L'.');
    if (dot == std::wstring::npos)
        return {};
    std::wstring extension = pattern.substr(dot + 1);
    return extension.find_first_of(L"*?\\/") == std::wstring::npos ? extension : std::wstring();
}

// The dialog adds the default extension to a name that has none; Wine only when a file of that
// name with it is there.
std::wstring WithDefaultExtension(const std::wstring& chosen, const std::wstring& extension) {
    const std::size_t separator = chosen.find_last_of(L"\\/:");
    const std::size_t dot = chosen.rfind(L'.');
    const bool named = dot != std::wstring::npos && dot > separator + 1; // not a leading dot
    if (extension.empty() || named)
        return chosen;
    return chosen + L'.' + extension;
}

// The form of the chosen path that fits, asked by errand; the path itself where its folder does
// not answer.
std::string FittingByErrand(const std::string& path, std::size_t fit) {
    Errand errand;
    errand.Calls = {{ErrandCall::FittingPath, path, uint32_t(fit)}};
    if (SendErrand(errand, ErrandClock::now() + FolderWait, FolderWait) != ErrandState::Answered)
        return path;
    return errand.Calls[0].Answer;
}

// Whether the path typed into the dialog, taken in the folder it shows, answers an errand.
bool TypedPathAnswers(::HWND dialog) {
    std::wstring typed(32768, L'\0'), folder(32768, L'\0');
    typed.resize(std::max<LRESULT>(
        SendMessageW(dialog, CDM_GETSPEC, WPARAM(typed.size()), LPARAM(typed.data())) - 1, 0));
    if (typed.empty())
        return true;
    folder.resize(std::max<LRESULT>(
        SendMessageW(dialog, CDM_GETFOLDERPATH, WPARAM(folder.size()), LPARAM(folder.data())) - 1,
        0));
    const std::wstring path = PathIsRelativeW(typed.c_str()) ? folder + L"\\" + typed : typed;
    Errand probe;
    probe.Calls = {{ErrandCall::ChangeDirectory, Narrow(path)}};
    return SendErrand(probe, ErrandClock::now() + FolderWait, FolderWait) == ErrandState::Answered;
}

// The dialog's own procedure, under ours: OK, or Enter, with a path typed into a folder that does
// not answer rings the bell instead of holding the dialog there.
WNDPROC dialogProcedure = nullptr;

LRESULT CALLBACK GuardedDialog(::HWND dialog, UINT number, WPARAM wParam, LPARAM lParam) {
    constexpr WORD Ok = 1;
    if (number == WM_COMMAND && LOWORD(wParam) == Ok && !TypedPathAnswers(dialog)) {
        ::MessageBeep(0);
        return 0;
    }
    return CallWindowProcW(dialogProcedure, dialog, number, wParam, lParam);
}

UINT_PTR CALLBACK GuardTypedPaths(::HWND hook, UINT number, WPARAM, LPARAM) {
    if (number == WM_INITDIALOG) {
        dialogProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            GetParent(hook), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedDialog)));
    }
    return 0;
}

std::wstring CurrentDirectory() {
    std::wstring directory(::GetCurrentDirectoryW(0, nullptr), L'\0');
    directory.resize(::GetCurrentDirectoryW(DWORD(directory.size()), directory.data()));
    return directory;
}

} // namespace

// Without OFN_NOCHANGEDIR the dialog makes every directory the user opens current, and leaves it
// so.
int ExecFileOpenDialog(Window* parent, std::span<char, 80> name, std::size_t fit) {
    const std::wstring pattern = Widen({name.data(), strnlen(name.data(), name.size())});
    const std::wstring filter = pattern + L'\0' + pattern + L'\0';
    const std::wstring extension = DefaultExtension(pattern);
    const std::wstring directory = CurrentDirectory();
    std::wstring chosen(ChosenRoom, L'\0');

    OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    open.hwndOwner = parent ? NativeOf(parent->HWindow) : nullptr;
    open.lpstrFilter = filter.c_str();
    open.nFilterIndex = 1;
    open.lpstrFile = chosen.data();
    open.nMaxFile = DWORD(chosen.size());
    open.lpstrInitialDir = directory.c_str();
    open.lpstrTitle = L"File Open";
    open.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    open.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLEHOOK;
    open.lpfnHook = GuardTypedPaths;
    if (!::GetOpenFileNameW(&open))
        return IDCANCEL;

    std::wstring path =
        Widen(FittingByErrand(Narrow(WithDefaultExtension(chosen.c_str(), extension)), fit));
    ::CharLowerW(path.data()); // short names too
    const std::string whole = Narrow(path);
    const std::string_view kept = CutText(whole, MaxPath);
    std::copy(kept.begin(), kept.end(), name.begin());
    name[kept.size()] = '\0';
    return IDOK;
}

} // namespace kronvel
