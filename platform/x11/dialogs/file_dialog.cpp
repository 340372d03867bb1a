#include "platform/file_dialog.h"

#include "core/text_cut.h"
#include "platform/dialog.h"
#include "platform/directory.h"
#include "platform/errand.h"
#include "platform/messages.h"
#include "platform/native.h"
#include "platform/path_form.h"
#include "platform/x11/desktop/message_queue.h"
#include "platform/x11/desktop/modal_window.h"
#include "platform/x11/desktop/screen_room.h"
#include "platform/x11/desktop/toolkit_home.h"
#include "platform/x11/dialogs/chooser_home.h"
#include "platform/x11/dialogs/file_dialog_scale.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// A name in the listed directory unless it names its own.
std::filesystem::path Whole(const char* typed, const char* listed) {
    return std::filesystem::path(listed) / typed;
}

enum class Kind { Directory, Other, Unknown };

// Asked by an errand: a folder that does not answer holds the errand, not the dialog.
Kind KindOf(const std::filesystem::path& path) {
    Errand probe;
    probe.Calls = {{ErrandCall::ChangeDirectory, path.string()}};
    if (SendErrand(probe, ErrandClock::now() + FolderWait, FolderWait) != ErrandState::Answered)
        return Kind::Unknown;
    return probe.Calls[0].Result == 0 ? Kind::Directory : Kind::Other;
}

// The chooser's own handling of its name field rewrites the field at every key: it writes a
// typed name out in full, lists the directory that a typed "/" ends and puts a completion in
// where the next key lands, which garbles a path typed at a hand's pace. Here the field holds
// what the user typed. A key only marks the first listed name that begins with the typed one and
// lets OK take any name but a directory's; Enter goes on to the chooser, which opens a typed
// directory (the cursor then goes to the field's end) or takes the typed file. A path in a
// folder that does not answer goes nowhere: OK stays off and Enter rings the bell.
class TypedName {
  public:
    TypedName(Fl_File_Chooser& chooser, Fl_Input& field, Fl_File_Browser& listing, Fl_Widget& ok)
        : chooser(chooser), field(field), listing(listing), ok(ok),
          chooserCallback(field.callback()), chooserData(field.user_data()) {
        field.callback(Changed, this);
    }
    TypedName(const TypedName&) = delete;
    TypedName& operator=(const TypedName&) = delete;

  private:
    static void Changed(Fl_Widget* widget, void* data) {
        auto& self = *static_cast<TypedName*>(data);
        const int key = Fl::event_key();
        if (Fl::event() == FL_KEYBOARD && (key == FL_Enter || key == FL_KP_Enter)) {
            if (KindOf(Whole(self.field.value(), self.chooser.directory())) == Kind::Unknown) {
                fl_beep();
                return;
            }
            self.chooserCallback(widget, self.chooserData);
            self.field.position(self.field.size());
        } else {
            self.Typed();
        }
    }

    void Typed() {
        const std::filesystem::path whole = Whole(field.value(), chooser.directory());
        MarkListed(whole);
        if (field.size() > 0 && KindOf(whole) == Kind::Other)
            ok.activate();
        else
            ok.deactivate();
    }

    void MarkListed(const std::filesystem::path& whole) {
        listing.deselect();
        const std::string name = whole.filename().string();
        if (name.empty() || whole.parent_path() != chooser.directory())
            return;
        for (int line = 1; line <= listing.size(); ++line)
            if (std::string_view(listing.text(line)).starts_with(name)) {
                listing.topline(line);
                listing.select(line);
                return;
            }
    }

    Fl_File_Chooser& chooser;
    Fl_Input& field;
    Fl_File_Browser& listing;
    Fl_Widget& ok;
    Fl_Callback* chooserCallback;
    void* chooserData;
};

// The chooser keeps its widgets to itself; its window holds one name field (a file input), one
// listing (a file browser) and one return button, its OK.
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

int ExecFileOpenDialog(Window* parent, std::span<char, 80> name, std::size_t fit) {
    if (!native::OpenDesktop())
        return IDCANCEL;
    const std::string pattern(name.data(), strnlen(name.data(), name.size()));

    // CREATE takes a typed name that has no extension yet; the New Folder button has no place in
    // an open dialog.
    ToolkitHome preferences; // the chooser opens its own as it is made
    Fl_File_Chooser chooser(".", pattern.c_str(), Fl_File_Chooser::CREATE, "File Open");
    preferences.Leave();
    chooser.newButton->hide();
    chooser.ok_label("OK");
    Fl_Window& window = *chooser.newButton->top_window();
    ListUsersHome(window, preferences);
    new ChooserFace(window);
    Fl_File_Input* nameField = FindPart<Fl_File_Input>(window);
    Fl_File_Browser* listing = FindPart<Fl_File_Browser>(window);
    Fl_Return_Button* ok = FindPart<Fl_Return_Button>(window);
    std::optional<TypedName> typing;
    if (nameField && listing && ok)
        typing.emplace(chooser, *nameField, *listing, *ok);
    std::string current = GetCurrentDirectory();
    const ModalLoop loop;
    // Centred on Setup, as a dialog of ours, not under the pointer as the chooser's own show
    // would put it.
    Fl_Window* owner = OwnerWindow(parent ? parent->HWindow : 0);
    CentreOn(window, owner);
    ShowModalWindow(window, owner);
    chooser.rescan_keep_filename(); // lists the directory
    if (nameField)
        nameField->take_focus();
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
    std::string path = FittingPath(
        WithDefaultExtension(Whole(chosen, chooser.directory()).string(), pattern), fit);
    path.resize(CutText(path, MaxPath).size());
    std::copy(path.begin(), path.end(), name.begin());
    name[path.size()] = '\0';
    return IDOK;
}

} // namespace kronvel
