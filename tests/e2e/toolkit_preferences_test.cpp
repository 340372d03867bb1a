// The toolkit's preferences, which File Open and the dialogs' controls read and write, go under
// the XDG config directory, in kronvel/.fltk, and nowhere in the home itself.
#include "tests/e2e/dialog_places.h"

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

class ToolkitPreferences : public BarTest {};

TEST_F(ToolkitPreferences, GoUnderTheXdgConfigDirectoryAndNotIntoTheHome) {
    const fs::path home = Dir.Path() / "home";
    // The third case expects the same place as the first: a relative XDG_CONFIG_HOME counts as
    // none.
    const struct {
        std::string ConfigHome; // empty: none
        fs::path Kept;
    } cases[] = {{"", home / ".config"},
                 {(Dir.Path() / "config").string(), Dir.Path() / "config"},
                 {"relative/config", home / ".config"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("XDG_CONFIG_HOME=" + c.ConfigHome);
        // The first and third cases both keep their files under this home, so without a fresh one
        // the third could pass on what the first left.
        fs::remove_all(home);
        fs::create_directories(home);
        Program build = LinuxBuild(Dir.Path());
        build.Settings.push_back("HOME=" + home.string());
        if (c.ConfigHome.empty())
            build.Unset.push_back("XDG_CONFIG_HOME");
        else
            build.Settings.push_back("XDG_CONFIG_HOME=" + c.ConfigHome);
        const std::string bar = StartBar(build);
        ASSERT_FALSE(bar.empty());
        const std::string setup = OpenSetup(bar);
        ASSERT_FALSE(setup.empty());
        const std::string files = OpenFileOpen(setup);
        ASSERT_FALSE(files.empty());
        PressKeys(files, "Escape");
        ASSERT_TRUE(WaitForWindowGone(FileOpenName));
        PressKeys(setup, "Escape");
        ASSERT_TRUE(WaitForWindowGone(SetupName));
        // The files are looked for only after the bar has exited, so that what it writes on its
        // way out counts too.
        ClickInWindow(bar, CloseX, ButtonY);
        ASSERT_EQ(Bar->WaitForExit(), 0);

        const fs::path kept = c.Kept / "kronvel/.fltk/fltk.org";
        EXPECT_TRUE(fs::exists(kept / "filechooser.prefs"));
        EXPECT_TRUE(fs::exists(kept / "fltk.prefs"));
        EXPECT_FALSE(fs::exists(home / ".fltk")) << "they went into the home";
        // Taken as it stands, "relative/config" would resolve against the bar's working directory
        // and leave a "relative" folder there.
        EXPECT_FALSE(fs::exists(StartDir / "relative")) << "a relative directory was taken";
    }
}

} // namespace
} // namespace kronvel::e2e
