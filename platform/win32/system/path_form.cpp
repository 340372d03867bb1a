#include "platform/path_form.h"

#include "platform/win32/system/text.h"
#include "platform/win32/system/windows_api.h"

namespace kronvel {
namespace {

// The system's short form of a path that exists, its 8.3 names where the drive keeps them; empty
// when there is none.
std::wstring ShortForm(const std::wstring& path) {
    std::wstring form(::GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
    if (form.empty())
        return {};
    form.resize(::GetShortPathNameW(path.c_str(), form.data(), DWORD(form.size())));
    return form;
}

} // namespace

// A file that is not there yet has no short form: its directory's, followed by its name.
std::string FittingPath(std::string_view path, std::size_t bytes) {
    if (path.size() <= bytes)
        return std::string(path);
    const std::wstring whole = Widen(path);
    std::wstring form = ShortForm(whole);
    const std::size_t nameStart = whole.find_last_of(L"\\/:") + 1;
    if (form.empty() && nameStart > 0) {
        form = ShortForm(whole.substr(0, nameStart));
        if (!form.empty())
            form += whole.substr(nameStart);
    }
    const std::string fitting = Narrow(form);
    return !form.empty() && fitting.size() <= bytes ? fitting : std::string(path);
}

} // namespace kronvel
