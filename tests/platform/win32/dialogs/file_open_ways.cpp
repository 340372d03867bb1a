// What the system's File Open is like, for the file-open tests of every system: the choice comes
// in lower case, and the name field starts without a directory.
#include "tests/platform/contract/dialog_file_open_fixture.h"

#include "platform/win32/system/windows_api.h"

#include <algorithm>

namespace kronvel::test {

std::filesystem::path NewFileOpenRoot() {
    return std::filesystem::temp_directory_path() /
           ("kronvel-open-" + std::to_string(::GetCurrentProcessId()));
}

std::string ChosenPath(const std::filesystem::path& directory, const std::string& name) {
    std::string path = directory.string() + "\\" + name;
    std::transform(path.begin(), path.end(), path.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return path;
}

std::string TypedFolder(const std::string& name) {
    return name;
}

void TypeBehindTheField(const DialogUser& user, const std::string& name) {
    user.Type(name);
}

} // namespace kronvel::test
