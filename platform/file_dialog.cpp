#include "platform/file_dialog.h"

#include "platform/dialog.h"
#include "platform/directory.h"
#include "platform/messages.h"
#include "platform/native_display.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace kronvel {

namespace {

constexpr std::size_t MaxPath = 79;

// The extension of a file pattern such as "*.wav", or nothing when it has wild cards there.
std::string DefaultExtension(const std::string& pattern) {
    const std::string extension = std::filesystem::path(pattern).extension().string();
    return extension.find_first_of("*?") == std::string::npos ? extension : std::string();
}

std::string WithDefaultExtension(const std::string& chosen, const std::string& pattern) {
    if (std::filesystem::path(chosen).has_extension())
        return chosen;
    return chosen + DefaultExtension(pattern);
}

// Whatever directory the chooser has opened is the program's current directory from then on.
void FollowDirectory(Fl_File_Chooser& chooser, std::string& current) {
    const char* shown = chooser.directory();
    if (shown && current != shown && ChangeDirectory(shown) == 0)
        current = shown;
}

} // namespace

int ExecFileOpenDialog(Window* parent, std::span<char, 80> name) {
    (void)parent; // the chooser is modal to every window of the program
    if (!OpenDisplay())
        return IDCANCEL;
    const std::string pattern(name.data(), strnlen(name.data(), name.size()));

    // CREATE takes a typed name that has no extension yet; the New Folder button has no place in
    // an open dialog.
    Fl_File_Chooser chooser(".", pattern.c_str(), Fl_File_Chooser::CREATE, "File Open");
    chooser.newButton->hide();
    chooser.ok_label("OK");
    std::string current = GetCurrentDirectory();
    chooser.show();
    bool quitting = false;
    while (chooser.shown()) {
        quitting = !PumpMessages(1.0);
        FollowDirectory(chooser, current);
        if (quitting)
            chooser.hide();
    }
    Fl::flush();

    const char* chosen = chooser.value();
    if (quitting || !chosen || !*chosen)
        return IDCANCEL;
    std::string path = WithDefaultExtension(chosen, pattern);
    path.resize(std::min(path.size(), MaxPath));
    std::copy(path.begin(), path.end(), name.begin());
    name[path.size()] = '\0';
    return IDOK;
}

} // namespace kronvel
