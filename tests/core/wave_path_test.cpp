/*
 * Checks how a wave path is split, which directory is entered for it, and how a directory and a
 * file name are joined. Each function takes a path style, because separators and drive letters
 * count in DOS paths and not all of them in POSIX ones. The tests are tables of inputs with their
 * expected text, and each failure names the path concerned.
 */
#include "core/wave_path.h"

#include <gtest/gtest.h>

#include <string>

namespace kronvel {
namespace {

struct SplitCase {
    std::string path, directory, name, extension;
};

// Checks the three parts separately, so a failure shows which boundary was misplaced.
void ExpectSplits(PathStyle style, std::initializer_list<SplitCase> cases) {
    for (const auto& c : cases) {
        const PathParts parts = SplitPath(c.path, style);
        EXPECT_EQ(parts.Directory, c.directory) << c.path;
        EXPECT_EQ(parts.Name, c.name) << c.path;
        EXPECT_EQ(parts.Extension, c.extension) << c.path;
    }
}

TEST(SplitPath, DosStyleTakesBothSeparatorsAndKeepsLongNamesWhole) {
    // The extension starts at the first dot of the file name, so "MY.BELL.WAV" gives "MY" and
    // ".BELL.WAV", while a dot in a directory is passed over. A colon ends the directory only
    // after the drive letter; in "A:B" it belongs to the name. The last directory is cut to 3 + 64
    // = 67 bytes, yet name and extension are still taken from the full path.
    ExpectSplits(
        PathStyle::Dos,
        {
            {"C:\\SOUNDS\\BELL.WAV", "C:\\SOUNDS\\", "BELL", ".WAV"},
            {"C:BELL.WAV", "C:", "BELL", ".WAV"},
            {"BELL.WAV", "", "BELL", ".WAV"},
            {"C:\\CHIMES.D\\LONGNAME1.WAVE", "C:\\CHIMES.D\\", "LONGNAME1", ".WAVE"},
            {"C:\\Chimes\\Grandfather clock.wav", "C:\\Chimes\\", "Grandfather clock", ".wav"},
            {"MY.BELL.WAV", "", "MY", ".BELL.WAV"},
            {"C:/Chimes/bell.wav", "C:/Chimes/", "bell", ".wav"},
            {"C:\\Chimes/sub\\bell.wav", "C:\\Chimes/sub\\", "bell", ".wav"},
            {"C:\\\\realbird.wav", "C:\\\\", "realbird", ".wav"},
            {"C:\\A:B.WAV", "C:\\", "A:B", ".WAV"},
            {"C:\\SOUNDS\\BELL", "C:\\SOUNDS\\", "BELL", ""},
            {"", "", "", ""},
            {"C:\\" + std::string(70, 'D') + "\\BELL.WAV", "C:\\" + std::string(64, 'D'), "BELL",
             ".WAV"},
        });
}

TEST(SplitPath, PosixStyleKeepsLongNamesWhole) {
    // Backslash and colon are ordinary characters here, so "C:\bell" is a name. The 67-byte limit
    // holds as well: one slash and 66 letters remain.
    ExpectSplits(
        PathStyle::Posix,
        {
            {"/usr/share/sounds/bell.wav", "/usr/share/sounds/", "bell", ".wav"},
            {"bell.wav", "", "bell", ".wav"},
            {"//realbird.wav", "//", "realbird", ".wav"},
            {"/chimes.d/longname1.wave", "/chimes.d/", "longname1", ".wave"},
            {"/snd/my.bell.wav", "/snd/", "my", ".bell.wav"},
            {"/snd/C:\\bell.wav", "/snd/", "C:\\bell", ".wav"},
            {"/snd/bell", "/snd/", "bell", ""},
            {"/snd/", "/snd/", "", ""},
            {"/" + std::string(70, 'd') + "/bell.wav", "/" + std::string(66, 'd'), "bell", ".wav"},
        });
}

TEST(DirectoryToEnter, DropsTheClosingSeparatorButKeepsRootsAndDrives) {
    // Exactly one closing separator is dropped, so "//" becomes "/" and not an empty text. "C:\"
    // has to keep its own: "C:" alone means the current directory of that drive, not its root.
    const struct {
        std::string directory;
        PathStyle style;
        std::string entered;
    } cases[] = {
        {"/usr/share/sounds/", PathStyle::Posix, "/usr/share/sounds"},
        {"/", PathStyle::Posix, "/"},
        {"//", PathStyle::Posix, "/"},
        {"", PathStyle::Posix, ""},
        {"C:\\SOUNDS\\", PathStyle::Dos, "C:\\SOUNDS"},
        {"C:/Chimes/", PathStyle::Dos, "C:/Chimes"},
        {"C:\\", PathStyle::Dos, "C:\\"},
        {"C:\\\\", PathStyle::Dos, "C:\\"},
        {"C:", PathStyle::Dos, "C:"},
        {"\\", PathStyle::Dos, "\\"},
        {"", PathStyle::Dos, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DirectoryToEnter(c.directory, c.style), c.entered) << c.directory;
}

// No separator is added after one that is already there, nor after an empty directory or a bare
// drive. In those last two cases it would turn a relative path into one from the root: "C:kv.cfg"
// is not "C:\kv.cfg".
TEST(JoinPath, PutsOneSeparatorBetween) {
    EXPECT_EQ(JoinPath("/home/ada", "kv.cfg", PathStyle::Posix), "/home/ada/kv.cfg");
    EXPECT_EQ(JoinPath("/", "kv.cfg", PathStyle::Posix), "/kv.cfg");
    EXPECT_EQ(JoinPath("", "kv.cfg", PathStyle::Posix), "kv.cfg");
    EXPECT_EQ(JoinPath("C:\\TOOLS", "kv.cfg", PathStyle::Dos), "C:\\TOOLS\\kv.cfg");
    EXPECT_EQ(JoinPath("C:\\", "kv.cfg", PathStyle::Dos), "C:\\kv.cfg");
    EXPECT_EQ(JoinPath("C:", "kv.cfg", PathStyle::Dos), "C:kv.cfg");
}

} // namespace
} // namespace kronvel
