#include "platform/file_dialog.h"

#include "core/text_cut.h"
#include "platform/dialog.h"
#include "platform/directory.h"
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/x11/file_dialog_scale.h"
#include "platform/x11/message_queue.h"
#include "platform/x11/modal_window.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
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

// The chooser writes a bare typed name out in full, with its directory in front, and leaves the
// cursor at the start of the field, where the next key would land; nothing moves it back unless
// the name completes to a listed file. The cursor goes back behind what the user typed.
class NameFieldCursor {
  public:
    explicit NameFieldCursor(Fl_Input& field)
        : field(field), chooserCallback(field.callback()), chooserData(field.user_data()) {
        field.callback(Changed, this);
    }
    NameFieldCursor(const NameFieldCursor&) = delete;
    NameFieldCursor& operator=(const NameFieldCursor&) = delete;

  private:
    static void Changed(Fl_Widget* widget, void* data) {
        auto& self = *static_cast<NameFieldCursor*>(data);
        const int typedEnd = self.field.position();
        const int behind = self.field.size() - typedEnd;
        self.chooserCallback(widget, self.chooserData);
        if (typedEnd > 0 && self.field.position() == 0 && self.field.mark() == 0)
            self.field.position(std::max(0, self.field.size() - behind));
    }

    Fl_Input& field;
    Fl_Callback* chooserCallback;
    void* chooserData;
};

// The chooser keeps its widgets to itself; its window holds one name field (a file input) and
// one listing (a file browser).
template <typename Part> Part* FindPart(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (auto* part = dynamic_cast<Part*>(child))
            return part;
        if (Fl_Group* inner = child->as_group())
            if (Part* part = FindPart<Part>(*inner))
                return part;
    }
    return nullptr;
}

// Whatever directory the chooser has opened is the program's current directory from then on.
void FollowDirectory(Fl_File_Chooser& chooser, std::string& current) {
    const char* shown = chooser.directory();
    if (shown && current != shown && ChangeDirectory(shown) == 0)
        current = shown;
}

} // namespace

int ExecFileOpenDialog(Window* parent, std::span<char, 80> name) {
    if (!native::OpenDesktop())
        return IDCANCEL;
    const std::string pattern(name.data(), strnlen(name.data(), name.size()));

    // CREATE takes a typed name that has no extension yet; the New Folder button has no place in
    // an open dialog.
    Fl_File_Chooser chooser(".", pattern.c_str(), Fl_File_Chooser::CREATE, "File Open");
    chooser.newButton->hide();
    chooser.ok_label("OK");
    Fl_Window& window = *chooser.newButton->top_window();
    const ChooserScale scale(window);
    Fl_File_Input* nameField = FindPart<Fl_File_Input>(window);
    std::optional<NameFieldCursor> cursor;
    if (nameField)
        cursor.emplace(*nameField);
    std::string current = GetCurrentDirectory();
    const ModalLoop loop;
    // Where the chooser's own show puts it, so that it does not move once it shows.
    if (Fl_File_Browser* listing = FindPart<Fl_File_Browser>(window))
        window.hotspot(listing);
    ShowModalWindow(window, OwnerWindow(parent ? parent->HWindow : 0));
    chooser.show(); // lists the directory
    bool quitting = false;
    while (chooser.shown()) {
        quitting = !PumpMessages(1.0) || loop.Ended();
        FollowDirectory(chooser, current);
        if (quitting)
            chooser.hide();
    }
    Fl::flush();

    const char* chosen = chooser.value();
    if (quitting || !chosen || !*chosen)
        return IDCANCEL;
    std::string path = WithDefaultExtension(chosen, pattern);
    path.resize(CutText(path, MaxPath).size());
    std::copy(path.begin(), path.end(), name.begin());
    name[path.size()] = '\0';
    return IDOK;
}

} // namespace kronvel
