// What FLTK's File Open is like, for the file-open tests of every system: names keep their
// letter case, a folder is typed with its slash, and the name field starts with the listed
// directory, selected.
#include "tests/platform/contract/dialog_file_open_fixture.h"

#include <cstdlib>

namespace kronvel::test {

std::filesystem::path NewFileOpenRoot() {
    char pattern[] = "/tmp/kronvel-open-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    return pattern;
}

std::string ChosenPath(const std::filesystem::path& directory, const std::string& name) {
    return (directory / name).string();
}

std::string TypedFolder(const std::string& name) {
    return name + "/";
}

void TypeBehindTheField(const DialogUser& user, const std::string& name) {
    user.Press({Key::End});
    user.Type(name);
}

} // namespace kronvel::test
